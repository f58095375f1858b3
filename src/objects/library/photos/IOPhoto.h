#pragma once

#include <string>
#include <string_view>

#include "core/entities/IOSimple.h"

namespace lumo::library {

/// A print from a camera. Its picture is a file of its own in the storage folder.
class IOPhoto : public core::IOSimple {
  LUMO_COMPONENT(IOPhoto, IOSimple, photo, saved(photoUrl, "spritePath"))

 public:
  static constexpr std::string_view kFileEnding = "SavedScreen.png";

  void Init() override;
  void OnRestored() override { Show(photoUrl); }
  bool OnDump() override;

  /// Shows the picture in that file; the print stays blank if there is none.
  void Show(const std::string& file);

  std::string photoUrl;
  Ref<SpriteRenderer> photo;
};

}  // namespace lumo::library
