/*
 * Sends the same configured message up from its node on enabling and on disabling, after the base
 * class has handled the change.
 */
#include "core/entities/NotifyOnTap.h"

#include "engine/scene/Define.h"

namespace lumo::core {

LUMO_DEFINE(NotifyOnTap);

void NotifyOnTap::OnEnable() {
  IObject::OnEnable();
  GetNode().SendUp(Callback_Function);
}

void NotifyOnTap::OnDisable() {
  IObject::OnDisable();
  GetNode().SendUp(Callback_Function);
}

}  // namespace lumo::core
