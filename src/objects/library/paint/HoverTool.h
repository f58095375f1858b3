#pragma once

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"

namespace lumo::library {

/// A tool that is put down like any small thing, and works for as long as it is held over its partner.
class HoverTool : public core::IObject {
  LUMO_COMPONENT(HoverTool, core::IObject, pickSound, dropSound)

 public:
  void Init() override;
  void OnHoverExit(core::IEntity& /*interactor*/) override { isHovering = false; }
  void PlayPickSound() override { PlaySound(pickSound); }
  void PlayGroundHitSound() override { PlaySound(dropSound); }

 protected:
  /// Ends the work, if there is any, and with it the room's sounds.
  void StopWork(RoutineHandle& work) const;

  bool isHovering = false;

 private:
  Sound pickSound;
  Sound dropSound;
};

}  // namespace lumo::library
