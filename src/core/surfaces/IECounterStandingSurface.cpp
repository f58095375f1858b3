/*
 * Takes an object dropped from high enough, makes it a child at the stand's scale and moves it to
 * the fixed spot. Events tell listeners of its landing and its removal.
 */
#include "core/surfaces/IECounterStandingSurface.h"

#include "core/entities/IObject.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::core {

LUMO_DEFINE(IECounterStandingSurface);

bool IECounterStandingSurface::OnHandleInteractee(IObject& interactee) {
  if (!IsHighEnough(interactee)) return false;
  interactee.SetParent(this);
  interactee.SetLocalScale({scaleFactor, scaleFactor, 1});
  LerpFunction landing = LandingMove(interactee);
  // The stand may be gone by the time the move ends.
  landing.OnFinish = [counter = Ref(this)](IObject& object) {
    if (counter) counter->OnCharacterAttached.Raise(object);
  };
  // The target is in the stand's own space, so SetParent has to come first. The random z keeps
  // objects on the same spot from sharing one depth.
  interactee.MoveToLocal({xPos, RestingPlace(interactee).y, localZ + Random().Range(-0.01F, 0.1F)}, landing);
  return true;
}

void IECounterStandingSurface::OnChildRemoved(IEntity& child) {
  const Ref<IObject> object = child.As<IObject>();
  if (!object) return;
  OnCharacterRemoved.Raise(*object);
  object->SetLocalScaleLerped(Vec3(1));
}

}  // namespace lumo::core
