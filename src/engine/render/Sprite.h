#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Type.h"
#include "engine/system/Math.h"

namespace lumo {

class Texture;
class TiledImage;

/// A picture with its size and pivot in the world, or none. Cheap to copy; its pixels are unpacked only to be drawn.
class Sprite {
 public:
  static constexpr FieldKind kFieldKind = FieldKind::Sprite;

  Sprite() = default;

  /// The baked sprite with this GUID. A missing one is reported.
  explicit Sprite(std::string_view guid);

  /// Shows a whole texture, later changes included. The pivot is in shares of the size, from the bottom left.
  Sprite(const Texture& texture, Vec2 pivot = {0.5F, 0.5F}, float pixelsPerUnit = 100);

  /// For a GUID from a saved file: none when there is no such sprite.
  static Sprite Find(std::string_view guid);

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const Sprite&) const = default;

  /// Empty for none, and for a sprite of a texture.
  const std::string& Guid() const;
  /// The last part of the GUID.
  std::string Name() const;

  /// In world units, with the pivot at 0,0.
  Rect Bounds() const { return data ? data->bounds : Rect{}; }
  Vec2 Size() const { return Bounds().Size(); }

  /// A new texture with this sprite's pixels.
  Texture CopyTexture() const;

  /// A sprite of the same size and pivot that shows the texture.
  Sprite WithTexture(const Texture& texture) const;

 private:
  friend class Painter;

  struct Data {
    std::string guid;
    Rect bounds;
    std::shared_ptr<TiledImage> image;
  };
  struct Loaded;

  std::shared_ptr<const Data> data;
};

}  // namespace lumo
