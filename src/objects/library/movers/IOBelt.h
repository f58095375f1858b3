#pragma once

#include "core/entities/IObject.h"
#include "core/sound/AudioObject.h"
#include "objects/library/movers/Riders.h"

namespace lumo::library {

/// A conveyor that takes whatever is dropped on it from its start to its end. It plays "anim1" meanwhile, else "anim0".
class IOBelt : public core::IObject {
  LUMO_COMPONENT(IOBelt, core::IObject, restPoint, startPos, endPos, gamesound, holds(GetNode, "children", Offered))

 public:
  void Init() override;
  void IUpdate() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(core::IEntity& removed) override { child.Remove(removed); }

 private:
  Routine Move(Ref<core::IObject> rider);

  Vec3 restPoint{0};  // its z is the local depth of what rides
  Ref<Node> startPos;
  Ref<Node> endPos;
  core::AudioObject gamesound;

  Ref<Animator> animator;
  Ref<AudioSource> audioSc;
  Riders child;
};

}  // namespace lumo::library
