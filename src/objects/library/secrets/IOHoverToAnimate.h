#pragma once

#include "core/entities/IOSimple.h"

namespace lumo {
class AudioSource;
}  // namespace lumo

namespace lumo::library {

class SecretDoor;

/// A tool that hammers at a crumbling wall while it is held over it.
class IOHoverToAnimate : public core::IOSimple {
  LUMO_COMPONENT(IOHoverToAnimate, IOSimple, dustAnimator, playDustAnim)

 public:
  void Init() override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  bool OnHoverEnter(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;

 private:
  void PlayDust(std::string_view state) const;

  Ref<Animator> dustAnimator;
  bool playDustAnim = false;
  Ref<SecretDoor> secretDoor;
  Ref<AudioSource> audioSource;
};

}  // namespace lumo::library
