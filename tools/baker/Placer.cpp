/*
 * Works out the look, pose and collider of each object in a tree. Place goes from parent to child,
 * because a child's drawn position is measured in its parent's frame, and returns to a parent
 * without a sprite once its children are known. A Frame links the two spaces: it says which point
 * of a drawing is an object's origin and how far the drawing is scaled. ColliderOf relies on
 * finished poses and sprites, so it comes after Place.
 */
#include "baker/Placer.h"

#include <glm/gtc/quaternion.hpp>

namespace lumo::baker {
namespace {

constexpr double kSmallestTouch = 1;  // world units

Point ReadPoint(const Yaml& value, std::string_view form) {
  const std::vector<double> numbers = value.Numbers(2, 2, form);
  return {numbers[0], numbers[1]};
}

std::optional<double> ReadSize(const Yaml& value) {
  if (!value) return std::nullopt;
  if (value.Number() <= 0) throw value.Expected("a size above 0");
  return value.Number();
}

// `z` stands in when two numbers are written: 0 for a position, 1 for a scale.
glm::dvec3 ReadTriple(const Yaml& value, double z, std::string_view form) {
  const std::vector<double> numbers = value.Numbers(2, 3, form);
  return {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : z};
}

void ReadRotationAndScale(Placed& object) {
  // A single number turns about z, in degrees. Likewise a single scale leaves z alone: 2 means (2,
  // 2, 1).
  if (const Yaml rotation = object.text["rotation"]; rotation.IsScalar()) {
    object.rotation.z = rotation.Number();
  } else if (rotation) {
    const std::vector<double> angles = rotation.Numbers(3, 3, "degrees or [x, y, z]");
    object.rotation = {angles[0], angles[1], angles[2]};
  }
  if (const Yaml scale = object.text["scale"]) {
    object.scale = scale.IsScalar() ? glm::dvec3(scale.Number(), scale.Number(), 1)
                                    : ReadTriple(scale, 1, "a number, [x, y] or [x, y, z]");
  }
}

// Scales first, then turns: with scale (2, 1) and 90 degrees about z, (1, 0) goes to (2, 0) and
// then (0, 2).
Point TurnedAndScaled(const Placed& object, Point point) {
  return glm::dquat(glm::radians(object.rotation)) * (glm::dvec3(point, 0) * object.scale);
}

Box OwnSpriteBounds(const Placed& object) {
  Box bounds;
  if (!object.sprite) return bounds;
  // Mirrors about the pivot, so x from -1 to 3 becomes -3 to 1.
  const Point flip(object.text["flipX"].Is("true") ? -1 : 1, object.text["flipY"].Is("true") ? -1 : 1);
  bounds.Add(object.sprite->bounds, [&](Point point) { return point * flip; });
  return bounds;
}

// The result is in the object's own space, before its own turn and scale; each child's box is
// brought there by the child's pose.
Box BoundsWithChildren(const Placed& object, bool hiddenToo) {
  Box bounds = OwnSpriteBounds(object);
  for (const Placed& child : object.children) {
    if (!hiddenToo && child.text["active"].Is("false")) continue;
    bounds.Add(BoundsWithChildren(child, hiddenToo),
               [&](Point point) { return TurnedAndScaled(child, point) + Point(child.position); });
  }
  return bounds;
}

/// The box around the object's sprite, else around the sprites below it.
Box SpriteBounds(const Placed& object) {
  if (object.sprite) return OwnSpriteBounds(object);
  // Inactive children count just when the active ones show nothing.
  const Box shown = BoundsWithChildren(object, false);
  return shown.Empty() ? BoundsWithChildren(object, true) : shown;
}

void StandOn(Placed& object, const Yaml& place) {
  Box bounds;
  bounds.Add(SpriteBounds(object), [&](Point point) { return TurnedAndScaled(object, point); });
  // The foot is the middle of the lower edge. With bounds of -1..1 by -2..1 it is (0, -2), so
  // standing on [5, 0] puts the object at (5, 2). Rotation and scale must have been read by now.
  const Point foot = bounds.Empty() ? Point(0) : Point(bounds.Middle().x, bounds.min.y);
  object.position = ReadTriple(place, 0, "[x, y] or [x, y, z]") - glm::dvec3(foot, 0);
}

Box LargeEnoughToTouch(const Placed& object, Box box) {
  if (box.Empty()) box = {Point(-kSmallestTouch / 2), Point(kSmallestTouch / 2)};
  const Point scale = glm::abs(Point(object.scale));
  // The box is in the object's own space, so the least size is divided by the object's scale: at
  // 0.5 it is 2. A scale of zero would divide by zero and counts as 1.
  const Point least = kSmallestTouch / (scale.x * scale.y > 0 ? scale : Point(1));
  const Point missing = glm::max(least - box.Size(), 0.0);
  // Widens to both sides but grows upwards only, so the lower edge stays where it was.
  return {box.min - Point(missing.x / 2, 0), box.max + Point(missing.x / 2, missing.y)};
}

/// A mark that a template gives its own root is a box about it, not a place to stand.
bool StandsOnItsMark(const ObjectText& text) { return !text.mark.value.IsNull() && !text.IsRootOf(text.mark.in); }

}  // namespace

Look ReadLook(const Yaml& height, const Yaml& width, const Yaml& recolor, const Recolor& outer,
              const Palette& palette) {
  Look look{ReadSize(width), ReadSize(height), outer};
  for (const auto& [from, to] : palette.ReadRecolor(recolor)) {
    // The outer recolouring also applies to what this one paints: teal: pink inside pink: red ends
    // as teal: red. For the same class, the inner swap replaces the outer one.
    const auto again = outer.find(to);
    look.recolor[from] = again == outer.end() ? to : again->second;
  }
  return look;
}

void Placer::Place(Placed& object) {
  const ObjectText& text = object.text;
  // Each step is attempted by itself, so a mistake in one does not keep the others from being
  // checked. The sprite, rotation and scale come first because StandOn measures with them.
  mistakes.Attempt([&] { Dress(object); });
  mistakes.Attempt([&] { ReadRotationAndScale(object); });
  mistakes.Attempt([&] {
    const Point drawn = DrawnPosition(object);  // also checks the mark of an object that stands elsewhere
    if (text["at"]) {
      object.position = ReadTriple(text["at"], 0, "[x, y] or [x, y, z]");
    } else if (!text["on"]) {
      object.position = {drawn, 0};
    } else if (object.sprite) {
      StandOn(object, text["on"]);
    }
  });
  // The children point back at their parent, which works because a std::list never moves its
  // elements.
  for (const ObjectText& child : text.children) Place(object.children.emplace_back(Placed{child, &object}));
  mistakes.Attempt([&] {
    // Without a sprite of its own, the object's bounds come from its children, so it can stand
    // only after they are placed. `z` comes last because StandOn sets it too.
    if (text["on"] && !object.sprite) StandOn(object, text["on"]);
    object.position.z = text["z"].NumberOr(object.position.z);
  });
}

void Placer::Dress(Placed& object) {
  const ObjectText& text = object.text;
  // Taken over before the object's own look is read, so that the parent's colours remain if that
  // fails.
  if (object.parent) object.look.recolor = object.parent->look.recolor;
  mistakes.Attempt(
      [&] { object.look = ReadLook(text["height"], text["width"], text["recolor"], object.look.recolor, palette); });
  // The last sprite written is the one shown, and a null there means no picture even if earlier
  // ones exist.
  if (text.sprites.empty() || text.sprites.back().value.IsNull()) return;
  object.sprite = pictures.Use(pictures.FindArtwork(text.sprites.back().value), object.look, definition.Package());
}

Point Placer::DrawnPosition(const Placed& object) const {
  const ObjectText& text = object.text;
  if (!text.mark.value.IsNull()) {
    const auto [drawing, box] = pictures.FindMark(text.mark.value);
    if (StandsOnItsMark(text)) return FrameOf(object.parent, *drawing, *text.mark.in).Local(box.Middle());
  }
  if (&text == &definition.root) return Point(0);
  // A stock picture was drawn nowhere, so it takes the place of the sprite that it replaces.
  for (auto sprite = text.sprites.rbegin(); sprite != text.sprites.rend(); ++sprite) {
    if (sprite->value.IsNull()) continue;
    const Artwork& artwork = pictures.FindArtwork(sprite->value);
    if (!artwork.drawing) continue;
    const Definition* partOf = sprite->in;
    if (text.IsRootOf(partOf)) {
      // A nested template was only drawn in its place if it shares its drawing with what it is nested in.
      partOf = text.layers.front().in;
      if (pictures.DrawingBeside(*partOf->key.Where().file) != artwork.drawing) break;
    }
    // With the frame's origin at (100, 500), its scale 1 and the pivot at (300, 200), the position
    // is (2, 3).
    return FrameOf(object.parent, *artwork.drawing, *partOf).Local(artwork.pivot);
  }
  return Point(0);
}

// Tries the object's sprite, then the drawing's origin if it is the root of `partOf`, then its
// mark. Failing these, it takes the parent's frame and shifts it by the object's position.
Placer::Frame Placer::FrameOf(const Placed* object, const Drawing& drawing, const Definition& partOf) const {
  if (!object) return {drawing.origin};
  if (const std::optional<Frame> frame = SpriteFrame(*object, drawing, partOf)) return *frame;
  if (object->text.IsRootOf(&partOf)) return {drawing.origin};
  if (StandsOnItsMark(object->text)) {
    const auto [markDrawing, box] = pictures.FindMark(object->text.mark.value);
    if (markDrawing == &drawing) return {box.Middle()};
  }
  Frame frame = FrameOf(object->parent, drawing, partOf);
  // Such an object gets its position after its children, who move along with it. Leaving the
  // position out gives the same frame before and after that move.
  const bool carriesItsParts = object->text["on"] && !object->sprite;
  // The reverse of Frame::Local: position (2, 3) in a frame with origin (100, 500) and scale 1
  // moves the origin to (300, 200).
  if (!carriesItsParts) frame.origin += Point(object->position.x, -object->position.y) * kSvgUnitsPerUnit / frame.scale;
  return frame;
}

std::optional<Placer::Frame> Placer::SpriteFrame(const Placed& object, const Drawing& drawing,
                                                 const Definition& partOf) const {
  const Artwork* shown =
      object.sprite && object.sprite->artwork->drawing == &drawing ? object.sprite->artwork : nullptr;
  const Artwork* drawnOn = nullptr;
  for (const Written& sprite : object.text.sprites) {
    // Sprites of a later generation than `partOf` are passed over; of the rest, the last one from
    // this drawing wins.
    if (sprite.in->generation > partOf.generation || sprite.value.IsNull()) continue;
    if (const Artwork& artwork = pictures.FindArtwork(sprite.value); artwork.drawing == &drawing) drawnOn = &artwork;
  }
  // Where the two inks overlap, the shown sprite takes the other's place in the drawing, and
  // points are measured from it at its scale. Where they lie apart, the earlier sprite's pivot
  // serves instead.
  if (shown && (!drawnOn || drawnOn->ink.Overlaps(shown->ink))) return Frame{shown->pivot, object.sprite->scale};
  if (drawnOn) return Frame{drawnOn->pivot};
  return std::nullopt;
}

Box Placer::MarkBounds(const Placed& object, const Yaml& mark, const Definition& writtenIn) const {
  const auto [drawing, box] = pictures.FindMark(mark);
  const Frame frame = FrameOf(&object, *drawing, writtenIn);
  Box bounds;
  bounds.Add(box, [&](Point point) { return frame.Local(point); });
  return bounds;
}

Box Placer::FittedBox(const Placed& object, const Yaml& collider) const {
  const ObjectText& text = object.text;
  if (collider["mark"]) return MarkBounds(object, collider["mark"], *text.colliderIn);
  const Yaml fit = collider["fit"];
  if (fit && !fit.Is("sprite") && !fit.Is("mark")) throw fit.Expected("[w, h], sprite, mark, none or a map");
  // With no `fit`, the object's mark comes before its sprite.
  if (fit.Is("sprite") || text.mark.value.IsNull()) {
    if (fit.Is("mark")) throw Mistake(fit.Where(), "expected the object to have a mark for its collider to fit");
    return LargeEnoughToTouch(object, SpriteBounds(object));
  }
  const Box bounds = MarkBounds(object, text.mark.value, *text.mark.in);
  // An object that stands on its mark has its origin at the mark's middle, so the size alone
  // matters: 2 by 1 gives -1..1 by -0.5..0.5.
  return StandsOnItsMark(text) ? Box{-bounds.Size() / 2.0, bounds.Size() / 2.0} : bounds;
}

ColliderShape Placer::ColliderOf(const Placed& object) const {
  const Yaml collider = object.text["collider"];
  collider.CheckKeys({"size", "radius", "points", "offset", "trigger", "enabled", "fit", "mark"}, mistakes);
  ColliderShape shape;
  if (collider["offset"]) shape.offset = ReadPoint(collider["offset"], "[x, y]");
  if (collider["size"]) {
    shape.size = ReadPoint(collider["size"], "[w, h]");
  } else if (collider["radius"]) {
    shape.radius = ReadSize(collider["radius"]);
  } else if (const Yaml points = collider["points"]) {
    if (points.Items().size() < 3) throw points.Expected("three or more points");
    for (const Yaml& point : points.Items()) shape.points.push_back(ReadPoint(point, "[x, y]"));
  } else {
    const Box box = FittedBox(object, collider);
    shape.size = box.Size();
    // A written offset shifts the fitted box instead of replacing its middle: offset [0, 1] and a
    // middle of (0, 0.5) give (0, 1.5).
    shape.offset += box.Middle();
  }
  return shape;
}

}  // namespace lumo::baker
