#include "objects/library/cleaning/IOCleaner.h"

#include "core/surfaces/LetFall.h"
#include "engine/scene/Define.h"
#include "objects/library/cleaning/DirtySpot.h"

namespace lumo::library {

using namespace core;

LUMO_DEFINE(IOCleaner);

void IOCleaner::Init() {
  id = ID::WIPE;
  onReleaseFilter.AddInteractors({ID::STAIN});
}

bool IOCleaner::OnHoverEnter(IEntity& interactor) {
  if (!OnHover(interactor)) return false;
  PlaySound(scrubSound);
  return true;
}

bool IOCleaner::OnHover(IEntity& interactor) {
  const Ref<DirtySpot> stain = interactor.As<DirtySpot>();
  if (!stain || stain->IsClean()) return false;
  Start(stain->FadeOut());
  return true;
}

/// Nothing takes it. Left to the floor in mid-air, it would get a depth behind the wall and be lost to sight.
void IOCleaner::OnReleased() {
  if (isInsideWater || !iSystem) return IObject::OnReleased();
  hoverInteractor = nullptr;
  LetFall(*this);
}

}  // namespace lumo::library
