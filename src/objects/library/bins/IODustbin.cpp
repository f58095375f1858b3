#include "objects/library/bins/IODustbin.h"

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Define.h"
#include "objects/library/food/IOEatableAdvanced.h"

namespace lumo::library {

using namespace core;

namespace {

constexpr float kPuffDelay = 0.2F;  // seconds
constexpr float kLidGap = 0.01F;    // in front of the bin

}  // namespace

LUMO_DEFINE(IODustbin);
LUMO_DEFINE(IODustbinTop);

void IODustbin::Init() {
  IOSimple::Init();
  id = ID::DUSTBIN;
  onReleaseFilter.AddInteractors({ID::DUSTBIN_TOP});
  pickSound = SoundManager::GetAudioKey(pickSound, "trash sound");
  boomBoom = GetNode().GetInChildren<ParticleSystem>();
  if (boomBoom) boomBoom->Stop();
}

bool IODustbin::OnHandleInteractee(IObject& interactee) {
  if (isClosed) return false;
  const Ref<IODustbinTop> lid = interactee.As<IODustbinTop>();
  // What merely lay beside the bin must not vanish while the child is away, nor food that comes back to its place
  // beside it, or it would go again at once, and for ever.
  const Ref<IOEatableAdvanced> food = interactee.As<IOEatableAdvanced>();
  if (!lid) return !iSystem->IsRestoring() && !(food && food->IsChanging()) && Swallow(interactee);

  const Vec3 resting = GetNode().ToLocal(lid->PositionAfterSettingBottom(GetNode().ToWorld(baseLine).y));
  Hold(*lid, {baseLine.x, resting.y, baseLine.z - kLidGap});
  lid->PlayLidSound();
  isClosed = true;
  return true;
}

bool IODustbin::Swallow(IObject& rubbish) {
  rubbish.SetPosition(Position() + Vec3(0, Height(), 0));
  if (!rubbish.OnDump()) return false;
  if (boomBoom) After(kPuffDelay, [this] { boomBoom->Play(); });
  PlaySound(pickSound);
  return true;
}

void IODustbin::OnChildRemoved(IEntity& child) {
  const Ref<IODustbinTop> lid = child.As<IODustbinTop>();
  if (!lid) return;
  isClosed = false;
  lid->PlayLidSound();
}

void IODustbinTop::Init() {
  IOSimple::Init();
  id = ID::DUSTBIN_TOP;
}

}  // namespace lumo::library
