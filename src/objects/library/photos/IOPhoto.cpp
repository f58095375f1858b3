#include "objects/library/photos/IOPhoto.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Define.h"
#include "shell/storage/StorageManager.h"

namespace lumo::library {

namespace {

namespace ID = core::ID;

constexpr float kPixelsPerUnit = 150;
constexpr int kLongestSide = 1024;  // pixels

Texture ReadPicture(const std::string& file) {
  const Texture picture = Texture::Decode(shell::StorageManager::ReadBytesNow(file).value_or(""));
  return picture && std::max(picture.Width(), picture.Height()) <= kLongestSide ? picture : Texture();
}

}  // namespace

LUMO_DEFINE(IOPhoto);

void IOPhoto::Init() {
  id = ID::XRAYPRINT;
  onReleaseFilter.AddInteractors({ID::DELETE, ID::GROUND, ID::WALL, ID::GROUNDSURFACE, ID::CHARACTER_HAND,
                                  ID::BOUNDARIES, ID::BASKET, ID::CHAIR, ID::DUSTBIN, ID::CONVEYOR_BELT, ID::GIFTPAPER,
                                  ID::GAP, ID::XRAYBOARD});
  respawnable = false;
}

void IOPhoto::Show(const std::string& file) {
  photoUrl = file;
  Texture picture = ReadPicture(file);
  if (!picture) {
    LogDebug("image load failed");
    picture = ReadPicture(file);
  }
  if (!picture) return;
  LogDebug("Image load success: True");
  photo->sprite = Sprite(picture, {0.5F, 0.5F}, kPixelsPerUnit);
}

bool IOPhoto::OnDump() {
  GetNode().Destroy();
  // A camera never writes over a file that is there, so a binned photo's file would stay for good: it goes too. The
  // name comes from a saved record, which must not be able to have other files deleted.
  if (photoUrl.ends_with(kFileEnding)) shell::StorageManager::Delete(photoUrl);
  Service<core::PhotoEvents>().Dump.Raise();
  return true;
}

}  // namespace lumo::library
