/*
 * Sets up an ordinary carried thing and sees to its being thrown away. OnDump starts
 * DumpAnimation, which ends by starting Regenerate or by destroying the node. Regenerate waits out
 * of sight, returns to StartPosition and settles through OnReleased, as when a finger lets go.
 */
#include "core/entities/IOSimple.h"

#include "core/sound/SoundManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"

namespace lumo::core {

namespace {

constexpr int kDumpSteps = 20;
constexpr float kDumpRise = 0.1F;  // each step of the first half
constexpr float kDumpFall = 0.2F;  // each step of the second
constexpr float kTimeAway = 5;     // seconds
constexpr float kTimeToSettle = 2;

}  // namespace

LUMO_DEFINE(IOSimple);

void IOSimple::Init() {
  id = ID::SIMPLE;
  MergeId = mergerID;
  onReleaseFilter.AddInteractors({ID::DELETE,         ID::GROUND,         ID::WALL,         ID::GROUNDSURFACE,
                                  ID::CHARACTER_HAND, ID::BOUNDARIES,     ID::BASKET,       ID::CHAIR,
                                  ID::DUSTBIN,        ID::CONVEYOR_BELT,  ID::GIFTPAPER,    ID::GAP,
                                  ID::TRASH,          ID::LUGGAGECARRIER, ID::SWIMMINGPOOL, ID::CHARCOAL,
                                  ID::SPATUB,         ID::BATHROOM,       ID::BUCKET_SPA,   ID::CONVEYOR_BELT_MACHINE,
                                  ID::ESCALATOR,      ID::BALL_STAND});
  pickSound = SoundManager::GetAudioKey(pickSound, "book impact");
  dropSound =
      SoundManager::GetAudioKey(dropSound, isHeavySound ? "heavy object impact sound" : "light object drop impact");
}

bool IOSimple::OnDump() {
  if (ID::IsCharacterAsset(id) || ID::IsEatableItem(id)) return false;
  Start(DumpAnimation());
  return true;
}

Routine IOSimple::DumpAnimation() {
  const Vec3 fullScale = GetNode().LocalScale();
  // A finger must not catch it on its way out.
  TouchCollider().SetEnabled(false);
  // Ten steps up by 0.1 and ten down by 0.2 end 1 unit below the start; the scale is half after
  // step 10 and zero after step 20.
  for (int step = 1; step <= kDumpSteps; ++step) {
    GetNode().Translate({0, step <= kDumpSteps / 2 ? kDumpRise : -kDumpFall, 0});
    SetLocalScale(fullScale * (1 - static_cast<float>(step) / kDumpSteps));
    co_await NextFrame();
  }
  TouchCollider().SetEnabled(true);
  // The last step left the scale at zero, so without this a regenerated thing would come back
  // invisible.
  SetLocalScale(fullScale);
  if (respawnable) {
    Start(Regenerate());
  } else {
    GetNode().Destroy();
  }
}

Routine IOSimple::Regenerate() {
  moveRoutine.Stop();
  SetParent(nullptr);
  SetPosition(Position() - changePosition);
  co_await Seconds(kTimeAway);
  SetPosition(StartPosition);
  co_await Seconds(kTimeToSettle);
  // A finger may have picked it up during the waits, so one that is held or has a parent by now is
  // left alone.
  if (!IsSelected() && !parent) OnReleased();
}

}  // namespace lumo::core
