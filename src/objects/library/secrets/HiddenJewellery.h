#pragma once

#include <vector>

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"

namespace lumo {
class Renderer;
}  // namespace lumo

namespace lumo::library {

/// A button that raises hidden display stands, and lowers them again. Lowered, they show only inside a mask.
class HiddenJewellery : public core::IObject {
  LUMO_COMPONENT(HiddenJewellery, IObject, slots, startposition, endposition, animator, openCollid, upBtnSound,
                 downBtnSound)

 public:
  void Init() override;
  void IUpdate() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

 private:
  Routine Place();
  Routine Raise();
  Routine Lower();
  Routine SlideTo(std::vector<Ref<Node>> places);
  void PutAt(const std::vector<Ref<Node>>& places) const;
  void PlayAlong(std::string_view state) const;
  void FollowWithColliders();
  void Mask();
  void Unmask(bool evenOnStands);

  std::vector<Ref<Node>> slots;          // the stands; at least two
  std::vector<Ref<Node>> startposition;  // where each is when lowered
  std::vector<Ref<Node>> endposition;
  std::vector<Ref<Animator>> animator;  // hatches and lights
  Ref<Collider> openCollid;             // the touch shape while raised
  Sound upBtnSound;                     // the button comes up, and the stands go down
  Sound downBtnSound;

  Ref<Collider> secondCollid;  // the touch shape while lowered
  bool isUp = false;
  bool isReachable = true;
  RoutineHandle moving;
  std::vector<Ref<Renderer>> masked;
};

}  // namespace lumo::library
