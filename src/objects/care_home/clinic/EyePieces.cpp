/*
 * Runs the eye laser and the pieces it clears. Hovering only records the target in ins1 or ins2;
 * IUpdate then wears it down step by step, hides it and counts it in r or g. When either count
 * reaches its goal, Invoke checks both, switches the laser off and ends the eye check if the
 * cotton bud is done. laserinitialization makes the laser ready for another round.
 */
#include "objects/care_home/clinic/EyePieces.h"

#include <algorithm>

#include "core/ID.h"
#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "objects/care_home/clinic/EyeCheck.h"

namespace lumo::clinic {

namespace ID = core::ID;

LUMO_DEFINE(IORedVeins);
LUMO_DEFINE(IOGerms);
LUMO_DEFINE(IOWhitespot);
LUMO_DEFINE(IOLaser);

void IORedVeins::Init() { id = ID::REDVEINS; }

void IOGerms::Init() {
  id = ID::GERMS;
  GetNode().SetLocalScale(Vec3(1));
}

Routine IOGerms::Scaling() {
  Vec3 scale = GetNode().LocalScale();
  while (scale.x > 0.05F) {
    // The float comes first, so 100 / 60 is not cut to 1 by integer division. At one step per
    // kFrameTime, a germ of scale 1 is gone in about 0.57 seconds.
    scale -= Vec3(kFrameTime * 100 / 60);
    GetNode().SetLocalScale(scale);
    co_await NextFrame();
  }
  GetNode().SetActive(false);
}

void IOWhitespot::Init() { id = ID::WHITESPOT; }

// The laser

void IOLaser::Init() {
  IOSimple::Init();
  if (laser) laser->SetActive(false);
  id = ID::LASERBEAM;
  r = 0;
  g = 0;
  areaoflaser = TouchCollider();
  // Whether this sprite is enabled doubles as the laser's done flag, which IsDone reads.
  disable = Get<SpriteRenderer>();
  audioSc = GetNode().GetOrAdd<AudioSource>();
  gamesound.Key = core::SoundManager::GetAudioKey(gamesound.Key, "");
  onReleaseFilter.AddInteractors({ID::DELETE, ID::GROUND, ID::WALL, ID::GROUNDSURFACE, ID::CHARACTER_HAND,
                                  ID::BOUNDARIES, ID::BASKET, ID::DUSTBIN, ID::GAP, ID::TRASH, ID::REDVEINS,
                                  ID::GERMS});
}

void IOLaser::laserinitialization() {
  // Only the counts are reset here; hidden veins and germs are not brought back.
  r = 0;
  g = 0;
  if (lasertransform) {
    MoveTo(lasertransform->Position());
    GetNode().SetParent(lasertransform);
  }
  if (areaoflaser) areaoflaser->SetEnabled(true);
  if (disable) disable->SetEnabled(true);
  if (greenlight) greenlight->SetActive(true);
}

Ref<core::IObject> IOLaser::OnPointerDown(Vec2 worldPoint, int pointerId) {
  if (laser) laser->SetActive(true);
  return IOSimple::OnPointerDown(worldPoint, pointerId);
}

Ref<core::IObject> IOLaser::OnPointerUp(Vec2 worldPoint, int pointerId) {
  // Stops the work in IUpdate at once, even though ins1 and ins2 still point at the last target.
  isHovering = false;
  if (laser) laser->SetActive(false);
  return IOSimple::OnPointerUp(worldPoint, pointerId);
}

// Let go, it goes back to its place on the eye's tray.
void IOLaser::OnReleased() {
  hoverInteractor = nullptr;
  if (!lasertransform) return;
  GetNode().SetParent(lasertransform);
  MoveToLocal(Vec3(0));
}

Vec3 IOLaser::OnPositionUpdate(Vec3 newPosition) {
  if (scrollingarea) {
    const Rect range = scrollingarea->ShapeBounds();
    // The inner max keeps the upper limit from falling below the lower one, which std::clamp does
    // not allow. In an area from x 0 to 1.5 the limits would be 1 and 0.7, so the laser is held at
    // 1.
    newPosition.x = std::clamp(newPosition.x, range.min.x + 1, std::max(range.min.x + 1, range.max.x - 0.8F));
    newPosition.y = std::clamp(newPosition.y, range.min.y + 1, std::max(range.min.y + 1, range.max.y - 0.5F));
  }
  return IOSimple::OnPositionUpdate(newPosition);
}

bool IOLaser::OnHoverEnter(IEntity& interactor) {
  if (interactor.id != ID::REDVEINS && interactor.id != ID::GERMS) {
    isHovering = false;
    return false;
  }
  isHovering = true;
  // Both are looked up anew on each entry, so the previous target is dropped. If both are found,
  // IUpdate works on the vein.
  ins1 = interactor.GetNode().GetInParents<IORedVeins>();
  ins2 = interactor.GetNode().GetInParents<IOGerms>();
  return true;
}

bool IOLaser::OnHover(IEntity& interactor) { return interactor.id == ID::REDVEINS || interactor.id == ID::GERMS; }

void IOLaser::OnHoverExit(IEntity& /*interactor*/) {
  if (audioSc && audioSc->IsPlaying()) audioSc->Stop();
  isHovering = false;
}

void IOLaser::IUpdate() {
  if (isHovering && ins1) {
    LasergameSound();
    if (const Ref<SpriteRenderer> vein = ins1->Get<SpriteRenderer>()) {
      // A vein is hidden at half opacity, not at zero: from alpha 1 that takes about five updates.
      if (vein->color.a > 0.5F) vein->color.a -= 0.1F;
      // The active check counts each vein once, as hovering may go on after it is hidden.
      if (vein->color.a <= 0.5F && ins1->GetNode().IsActiveSelf()) {
        ins1->GetNode().SetActive(false);
        if (++r == kVeins) Invoke();
      }
    }
  } else if (isHovering && ins2) {
    LasergameSound();
    const Vec3 scale = ins2->GetNode().LocalScale();
    // At 0.1 an update, a germ of scale 1 lasts about ten updates.
    if (scale.x > 0.05F && scale.y > 0.05F) ins2->GetNode().SetLocalScale(Vec3(scale.x - 0.1F, scale.y - 0.1F, 0.1F));
    const Vec3 now = ins2->GetNode().LocalScale();
    if (now.x <= 0.05F && now.y <= 0.05F && ins2->GetNode().IsActiveSelf()) {
      ins2->GetNode().SetActive(false);
      if (++g == kGerms) Invoke();
    }
  }
  IOSimple::IUpdate();
}

void IOLaser::LasergameSound() const {
  if (!audioSc || !gamesound.Key) return;
  audioSc->Stop();
  gamesound.PlayOn(*audioSc);
}

void IOLaser::Invoke() {
  // Veins and germs may be finished in either order: the first goal reached returns here, and the
  // second gets through.
  if (r < kVeins || g < kGerms) return;
  if (greenlight) greenlight->SetActive(false);
  if (disable) disable->SetEnabled(false);
  if (areaoflaser) areaoflaser->SetEnabled(false);
  // The sprite is already disabled, so IsDone holds by the time EndGame runs.
  if (IEyeCheck* const check = Check(); check && check->IsBudDone()) check->EndGame();
}

bool IOLaser::IsDone() const { return disable && !disable->IsEnabled(); }

IEyeCheck* IOLaser::Check() const {
  if (!iSystem) return nullptr;
  return iSystem->GetNode().GetInChildren<IEyeCheck>(Search::All).Get();
}

}  // namespace lumo::clinic
