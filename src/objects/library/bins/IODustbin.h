#pragma once

#include "core/entities/IOSimple.h"

namespace lumo {
class ParticleSystem;
}

namespace lumo::library {

/// Swallows what lets itself be thrown away, with its `pickSound` and a puff, unless its lid is on.
class IODustbin : public core::IOSimple {
  LUMO_COMPONENT(IODustbin, core::IOSimple, baseLine, isClosed, holds(GetNode, "lid", Offered))

 public:
  void Init() override;
  Ref<core::IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(core::IEntity& child) override;

  bool isClosed = false;

 private:
  bool Swallow(core::IObject& rubbish);

  Vec3 baseLine{0};  // local: where the bottom of the lid rests
  Ref<ParticleSystem> boomBoom;
};

/// The lid of a bin.
class IODustbinTop : public core::IOSimple {
  LUMO_COMPONENT(IODustbinTop, core::IOSimple, dustbinLidSound)

 public:
  void Init() override;
  void PlayLidSound() const { PlaySound(dustbinLidSound); }

 private:
  Sound dustbinLidSound;
};

}  // namespace lumo::library
