#pragma once

#include <vector>

#include "core/entities/IObject.h"

namespace lumo {
class AudioSource;
}  // namespace lumo

namespace lumo::islands {

/// A mat on which up to three things, people above all, jump up and down until they are lifted off.
class IETrampoline : public core::IObject {
  LUMO_COMPONENT(IETrampoline, core::IObject, jumpHeight, characterOnly, audioSource)

 public:
  static constexpr int kMostJumpers = 3;
  static constexpr std::string_view kJumpState = "anim0";

  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;
  // By hand: each jumper is saved in mid-air, at a height of its own, to land again at the next visit.
  Json ToJSON() override;
  void FromJSON(const Json& record) override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerDrag(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerUp(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  /// Those jumping on it, in the order they came.
  const std::vector<Ref<IObject>>& Jumpers() const { return jumpers; }

 private:
  Routine Jump(Ref<IObject> jumper, Vec3 rest);

  float jumpHeight = 1.5F;  // from the mat to the top of a jump
  bool characterOnly = false;
  Ref<AudioSource> audioSource;

  std::vector<Ref<IObject>> jumpers;
  std::vector<RoutineHandle> jumps;  // one for each jumper
};

}  // namespace lumo::islands
