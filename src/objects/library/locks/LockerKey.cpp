/*
 * A key held over a locker opens it as soon as the locker accepts its number, without being let
 * go.
 */
#include "objects/library/locks/LockerKey.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(LockerKey);

void LockerKey::Init() {
  IOSimple::Init();
  id = core::ID::LOCKERKEY;
  onReleaseFilter.AddInteractors({core::ID::LOCKER});
  spriteRenderer = Get<SpriteRenderer>();
  defaultKeySprite = spriteRenderer->sprite;
}

bool LockerKey::OnHoverEnter(IEntity& interactor) {
  const Ref<INumberedLocker> locker = interactor.As<INumberedLocker>();
  // A null ref means something other than a numbered locker, so it must be tested first.
  if (!locker || !locker->OpensOnHoverOf(lockerkeynumber)) return false;
  locker->SwingOpen();
  return true;
}

}  // namespace lumo::library
