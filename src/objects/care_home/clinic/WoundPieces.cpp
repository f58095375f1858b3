/*
 * Cleans and stitches a wound with two tools that work through hovering. The hover calls only note
 * the target, and IUpdate then starts or stops a routine on that target. Progress is kept by the
 * target, in dirtAlpha and t, so work that is broken off goes on later from where it stopped. Each
 * tool records its holder and place in Init, which must run before a release or a reset sends it
 * back there.
 */
#include "objects/care_home/clinic/WoundPieces.h"

#include "core/ID.h"
#include "core/LerpFunction.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "objects/care_home/clinic/EyePieces.h"

namespace lumo::clinic {

namespace ID = core::ID;

LUMO_DEFINE(IOWoundDirt);
LUMO_DEFINE(IOWoundCut);
LUMO_DEFINE(IOWoundCleaner);
LUMO_DEFINE(IOStitcher);

namespace {

// A tool let go goes back under its holder and glides home.
void GoHome(core::IObject& tool, const Ref<Node>& holder, Vec3 home) {
  // The parent comes first, because home is a position in the holder's space.
  if (holder) tool.GetNode().SetParent(holder);
  tool.MoveToLocal(home, core::LerpFunction::GetLerpFunction(Ease::linear, kFrameTime * 3));
}

}  // namespace

// Dirt

void IOWoundDirt::Init() {
  id = ID::WOUNDDIRT;
  onReleaseFilter.Reset();
  dirtSprite = Get<SpriteRenderer>();
  if (dirtSprite) dirtSprite->color.a = 1;
}

Routine IOWoundDirt::Fading() {
  while (dirtAlpha > 0.001F) {
    // Once the drawn alpha is down to 0.1 the sprite goes to 0 and stays there, while dirtAlpha
    // runs on to the end: after 0.095 is drawn, the next frame draws 0.
    if (dirtSprite) dirtSprite->color.a = dirtSprite->color.a > 0.1F ? dirtAlpha : 0;
    co_await NextFrame();
    dirtAlpha -= kFrameTime;
  }
  GetNode().SetActive(false);
}

void IOWoundDirt::ResetDirt() {
  // A fade still running would go on lowering the alpha that is restored here.
  StopAllRoutines();
  dirtAlpha = 1;
  if (dirtSprite) dirtSprite->color.a = 1;
  GetNode().SetActive(true);
}

// The cut

void IOWoundCut::Init() {
  id = ID::WOUNDCUT;
  onReleaseFilter.Reset();
  ResetCut();
}

Routine IOWoundCut::Stitching() {
  while (!isStitched) {
    // Gains 2 for each second of stitching, so the first sprite shows after about 5 seconds and
    // the second, which ends the loop, after about 10. A stop in between keeps t.
    t += 2 * kFrameTime;
    if (t > 10 && t < 20 && !StitchSprites.empty() && StitchSprites[0]) StitchSprites[0]->SetActive(true);
    if (t > 20 && t < 30 && StitchSprites.size() > 1 && StitchSprites[1]) {
      StitchSprites[1]->SetActive(true);
      isStitched = true;
    }
    co_await NextFrame();
  }
}

void IOWoundCut::ResetCut() {
  StopAllRoutines();
  t = 0;
  isStitched = false;
  for (const Ref<Node>& stitches : StitchSprites) {
    if (stitches) stitches->SetActive(false);
  }
  if (cutSprite) cutSprite->SetActive(true);
}

// The cleaner

void IOWoundCleaner::Init() {
  id = ID::WOUNDCLEANER;
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({ID::GERMS, ID::WOUNDDIRT});
  initPos = LocalPosition();
  parentObj = GetNode().Parent();
}

bool IOWoundCleaner::OnHoverEnter(IEntity& interactor) {
  if (interactor.id != ID::WOUNDDIRT && interactor.id != ID::GERMS) {
    isHovering = false;
    return false;
  }
  isHovering = true;
  germ = interactor.GetNode().GetInParents<IOGerms>();
  dirt = interactor.GetNode().GetInParents<IOWoundDirt>();
  return true;
}

// A germ or dirt wiped away ends the hover, so that the next one under the cleaner is taken.
bool IOWoundCleaner::OnHover(IEntity& interactor) {
  return (interactor.id == ID::WOUNDDIRT || interactor.id == ID::GERMS) && interactor.GetNode().IsActive();
}

void IOWoundCleaner::OnHoverExit(IEntity& /*interactor*/) {
  germ = nullptr;
  dirt = nullptr;
  isHovering = false;
}

void IOWoundCleaner::IUpdate() {
  if (isHovering) {
    // Moved straight from one germ onto the next, the first stops shrinking and the next begins.
    if (germ && (!germHeld || heldGerm != germ)) {
      // The old routine is stopped before its handle is overwritten, as the handle could not reach
      // it afterwards. Remembering the held germ also keeps the same one from being started again
      // each frame.
      germRoutine.Stop();
      germRoutine = germ->Start(germ->Scaling());
      heldGerm = germ;
      germHeld = true;
    }
    if (dirt && (!dirtHeld || heldDirt != dirt)) {
      dirtRoutine.Stop();
      dirtRoutine = dirt->Start(dirt->Fading());
      heldDirt = dirt;
      dirtHeld = true;
    }
  } else {
    germRoutine.Stop();
    dirtRoutine.Stop();
    // With the flags down, a return to the same germ or dirt starts its routine again, though
    // heldGerm and heldDirt still name it.
    germHeld = false;
    dirtHeld = false;
  }
  IObject::IUpdate();
}

Ref<core::IObject> IOWoundCleaner::OnPointerUp(Vec2 worldPoint, int pointerId) {
  isHovering = false;
  germ = nullptr;
  dirt = nullptr;
  return IObject::OnPointerUp(worldPoint, pointerId);
}

void IOWoundCleaner::OnReleased() {
  hoverInteractor = nullptr;
  GoHome(*this, parentObj, initPos);
}

void IOWoundCleaner::ResetTool() {
  germRoutine.Stop();
  dirtRoutine.Stop();
  germHeld = dirtHeld = isHovering = false;
  germ = nullptr;
  dirt = nullptr;
  if (parentObj) GetNode().SetParent(parentObj);
  GetNode().SetLocalPosition(initPos);
}

// The stitcher

void IOStitcher::Init() {
  id = ID::STITCHER;
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({ID::WOUNDCUT});
  initPos = LocalPosition();
  parentObj = GetNode().Parent();
}

bool IOStitcher::OnHoverEnter(IEntity& interactor) {
  if (interactor.id != ID::WOUNDCUT) {
    isHovering = false;
    return false;
  }
  cut = interactor.GetNode().GetInParents<IOWoundCut>();
  isHovering = true;
  return true;
}

bool IOStitcher::OnHover(IEntity& interactor) { return interactor.id == ID::WOUNDCUT; }

void IOStitcher::OnHoverExit(IEntity& /*interactor*/) { isHovering = false; }

void IOStitcher::IUpdate() {
  // One start for each hover: stitchingHeld stays set even after the cut is closed. A new hover
  // over a closed cut starts a routine that ends at once, since its loop runs only while
  // isStitched is false.
  if (!isHovering && stitchingHeld) {
    stitching.Stop();
    stitchingHeld = false;
  } else if (isHovering && cut && !stitchingHeld) {
    stitching = cut->Start(cut->Stitching());
    stitchingHeld = true;
  }
  IObject::IUpdate();
}

Ref<core::IObject> IOStitcher::OnPointerUp(Vec2 worldPoint, int pointerId) {
  isHovering = false;
  return IObject::OnPointerUp(worldPoint, pointerId);
}

void IOStitcher::OnReleased() {
  hoverInteractor = nullptr;
  GoHome(*this, parentObj, initPos);
}

void IOStitcher::ResetTool() {
  stitching.Stop();
  stitchingHeld = isHovering = false;
  cut = nullptr;
  if (parentObj) GetNode().SetParent(parentObj);
  GetNode().SetLocalPosition(initPos);
}

}  // namespace lumo::clinic
