#include "engine/render/Sprite.h"

#include <map>

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "engine/render/TiledImage.h"
#include "engine/system/Log.h"

namespace lumo {
namespace {

Rect AroundPivot(Vec2 size, Vec2 pivot) { return {-pivot * size, (1.0F - pivot) * size}; }

}  // namespace

/// The baked sprites that something still holds; one that nothing holds is freed at once.
struct Sprite::Loaded : std::map<std::string, std::weak_ptr<const Data>, std::less<>> {};

Sprite::Sprite(std::string_view guid) : Sprite(Find(guid)) {
  if (!data) ReportError("There is no sprite \"{}\".", guid);
}

Sprite::Sprite(const Texture& texture, Vec2 pivot, float pixelsPerUnit) {
  if (!texture) return;
  const Vec2 size = Vec2(texture.Width(), texture.Height()) / pixelsPerUnit;
  data = std::make_shared<Data>(Data{{}, AroundPivot(size, pivot), texture.image});
}

Sprite Sprite::Find(std::string_view guid) {
  Loaded& loaded = Service<Loaded>();
  Sprite sprite;
  if (const auto known = loaded.find(guid); known != loaded.end()) sprite.data = known->second.lock();
  if (sprite) return sprite;

  const std::string entry = PictureEntry(guid);
  const Package* source = Service<Assets>().Holder(entry);
  const std::string_view bytes = source ? source->Read(entry).value_or("") : "";
  std::optional<Picture> picture = ParsePicture(bytes);
  // The table of tiles has been copied out. Finding the sprites of a room's things touches an entry in nearly every
  // package, and each touch can bring in up to 2 MB of its file, 5 to 7 MB in all at that frame's end.
  if (source) source->GiveBackPagesOf(bytes);
  if (!picture) return sprite;
  const PictureFrame frame = picture->frame;
  sprite.data = std::make_shared<Data>(Data{std::string(guid),
                                            AroundPivot({frame.width, frame.height}, {frame.pivotX, frame.pivotY}),
                                            std::make_shared<BakedImage>(std::move(*picture), source)});
  loaded[sprite.Guid()] = sprite.data;
  return sprite;
}

const std::string& Sprite::Guid() const {
  static const std::string none;
  return data ? data->guid : none;
}

std::string Sprite::Name() const { return Guid().substr(Guid().find_last_of("/:") + 1); }

Texture Sprite::CopyTexture() const { return data ? Texture(data->image->Whole()) : Texture(); }

Sprite Sprite::WithTexture(const Texture& texture) const {
  Sprite sprite;
  if (texture) sprite.data = std::make_shared<Data>(Data{{}, Bounds(), texture.image});
  return sprite;
}

}  // namespace lumo
