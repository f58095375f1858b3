#pragma once

#include <glm/vec3.hpp>
#include <list>
#include <optional>

#include "baker/Classes.h"
#include "baker/Definitions.h"
#include "baker/Pictures.h"

namespace lumo::baker {

/// An object with its picture looked up and its pose worked out.
struct Placed {
  const ObjectText& text;
  Placed* parent = nullptr;
  std::list<Placed> children = {};
  Look look = {};
  std::optional<BakedSprite> sprite = {};
  glm::dvec3 position{0}, rotation{0}, scale{1};
  std::vector<ComponentText> components = ComponentsOf(text);
  int index = 0;  // in the blueprint
};

/// The shape of a collider in its object's own space.
struct ColliderShape {
  Point offset{0};
  std::optional<Point> size;
  std::optional<double> radius;
  std::vector<Point> points;
};

/// Reads `height`, `width` and `recolor` of an object or of a sprite field; `outer` is the recolouring around it.
Look ReadLook(const Yaml& height, const Yaml& width, const Yaml& recolor, const Recolor& outer, const Palette& palette);

/// Turns what was drawn and written into positions and collider shapes, for the objects of one template or scene.
class Placer {
 public:
  Placer(const Definition& definition, Pictures& pictures, const Palette& palette, Mistakes& mistakes)
      : definition(definition), pictures(pictures), palette(palette), mistakes(mistakes) {}

  /// Places the object and makes and places all below it.
  void Place(Placed& object);

  /// The shape that the object's `collider` asks for, or else the box that fits it.
  ColliderShape ColliderOf(const Placed& object) const;

 private:
  /// How the points of a drawing lie in an object's own space.
  struct Frame {
    Point origin;
    Point scale{1};

    Point Local(Point drawn) const { return ToWorld(drawn - origin) * scale; }
  };

  void Dress(Placed& object);
  Point DrawnPosition(const Placed& object) const;
  Frame FrameOf(const Placed* object, const Drawing& drawing, const Definition& partOf) const;
  std::optional<Frame> SpriteFrame(const Placed& object, const Drawing& drawing, const Definition& partOf) const;
  Box MarkBounds(const Placed& object, const Yaml& mark, const Definition& writtenIn) const;
  Box FittedBox(const Placed& object, const Yaml& collider) const;

  const Definition& definition;
  Pictures& pictures;
  const Palette& palette;
  Mistakes& mistakes;
};

}  // namespace lumo::baker
