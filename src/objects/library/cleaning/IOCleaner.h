#pragma once

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"

namespace lumo::library {

/// A strong brush: a stain that it has once touched goes, the faster the longer it is scrubbed.
class IOCleaner : public core::IObject {
  LUMO_COMPONENT(IOCleaner, core::IObject, scrubSound)

 public:
  void Init() override;
  bool OnHoverEnter(core::IEntity& interactor) override;
  bool OnHover(core::IEntity& interactor) override;
  void OnReleased() override;

 private:
  Sound scrubSound;
};

}  // namespace lumo::library
