#pragma once

#include "shell/portals/Portal.h"

namespace lumo::shell {

/// A gate that opens while it is in view, swallows a character and sends it to some room of another island.
class TelePorter : public Portal {
  LUMO_COMPONENT(TelePorter, Portal, particleEffect, particleEffectClosed, openParticleEffect)

 public:
  void Init() override;
  void IUpdate() override;
  void OnLateUpdate() override;
  bool OnHandleInteractee(IObject& interactee) override;
  core::SavedBy Keeper() const override { return core::SavedBy::Nobody; }  // it stays where the room has it

  void OpenRandomScene() override;
  void PortalOut(characters::PaletteObject& character, const Json& node) override;

  bool IsOpen() const { return openParticleEffect->IsActiveSelf(); }

 protected:
  Routine OnSceneLoad(Ref<characters::PaletteObject> character) override;

 private:
  Routine Open();
  Routine Close();
  Routine Swallow(Ref<IObject> character);
  Routine StepOut(Ref<IObject> character);
  Routine Zoom(float from, float to);
  void SetCloseness(float share);

  Ref<Node> particleEffect;        // while it opens
  Ref<Node> particleEffectClosed;  // while it closes
  Ref<Node> openParticleEffect;    // while it is open

  bool portalCall = false;  // it is opening, closing or carrying someone
  float closeness = 0;      // of the camera: 0 as usual, 1 inside the ring
  RoutineHandle gateRoutine;
  RoutineHandle zoomOut;
};

}  // namespace lumo::shell
