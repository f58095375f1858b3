#pragma once

#include "core/entities/IObject.h"

namespace lumo::library {

/// A stain that fades as it is rubbed, and stays as faint as it was left.
class DirtySpot : public core::IObject {
  LUMO_COMPONENT(DirtySpot, core::IObject, saved(dirtAlpha, "A", AsText, Within{0, 1}))

 public:
  void Init() override;
  void OnSaving() override;
  void OnRestored() override;

  /// For the tool to start on itself. Several at once clean faster.
  Routine FadeOut();
  bool IsClean() const;

  Ref<SpriteRenderer> sp;

 private:
  float dirtAlpha = 1;  // saved as what is shown
};

}  // namespace lumo::library
