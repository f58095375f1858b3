/*
 * Runs a fishing game on a panel that slides down over the room and back up. A tap sets busy and
 * starts Opening, which lowers the panel, shows its pieces and starts a round. Letting go of the
 * hook offers it to the fish and things beneath it, and CheckCaught then reels it in with or
 * without a catch. An empty reel-in leaves the round open, while a catch goes through FinishGame
 * to Closing, which puts a copy in the room and raises the panel. busy is cleared only at the end
 * of that, and IsReeling blocks the hook while the line comes up.
 */
#include "minigames/Fishing.h"

#include <algorithm>
#include <cmath>

#include "core/ID.h"
#include "core/TransformExtension.h"
#include "core/sound/SoundManager.h"
#include "core/systems/IOScrollingObject.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/scene/Template.h"
#include "engine/system/Random.h"
#include "objects/town_services/ServiceParts.h"

namespace lumo::minigames {

namespace ID = core::ID;
using core::IObject;
using core::Show;
using core::SoundManager;

LUMO_DEFINE(CatchTheFish_MiniGame);
LUMO_DEFINE(Fishing_MiniGame);
LUMO_DEFINE(Fish_MiniGame);
LUMO_DEFINE(Hook_MiniGame);
LUMO_DEFINE(Underwater_objects);

namespace {

// The slides move 0.1 a step and this window is 0.2 wide in all, so a step cannot jump over it. A
// larger kSlideStep needs a larger value here.
constexpr float kClose = 0.1F;  // near enough to the end of a slide

}  // namespace

// The fishing spot

void CatchTheFish_MiniGame::Init() {
  isStatic = true;
  onReleaseFilter.Reset();
  tapSound = SoundManager::GetAudioKey(tapSound, "");
  catchSound = SoundManager::GetAudioKey(catchSound, "");
  if (!mainPanel) return;
  // The hidden height is read before anything moves the panel; both slides and IsOpen work from
  // it.
  initY = mainPanel->GetNode().Position().y;
  mainPanel->InitGame(*this);
}

bool CatchTheFish_MiniGame::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // While a game is open or on its way, the tap does nothing more.
  if (!busy && mainPanel) {
    busy = true;
    PlaySound(tapSound);
    GetAnimator().Replay("anim1");
    // The sea comes down over the jetty: the room turns to show it whole.
    if (iSystem && iSystem->scrollingListner) {
      const Ref<core::IOScrollingObject>& view = iSystem->scrollingListner;
      view->StartPanning(view->camPosition.x, mainPanel->GetNode().Position().x);
    }
    panelRoutine = Start(Opening());
  }
  return true;
}

bool CatchTheFish_MiniGame::IsOpen() const {
  // Openness is judged by height, not by a flag. With initY at 10 the played height is -2, and the
  // panel counts as open from about -2.1 to -1.9.
  return busy && mainPanel && std::abs(mainPanel->GetNode().Position().y - (initY - kTravel)) <= kClose;
}

void CatchTheFish_MiniGame::SetPanelY(float y) const {
  const Vec3 at = mainPanel->GetNode().Position();
  mainPanel->GetNode().SetPosition(Vec3(at.x, y, at.z));
}

Routine CatchTheFish_MiniGame::Opening() {
  mainPanel->AllOff();
  const float shown = initY - kTravel;
  // The panel is tested again after each wait, as it may have gone in the meantime.
  while (mainPanel && std::abs(mainPanel->GetNode().Position().y - shown) > kClose) {
    SetPanelY(mainPanel->GetNode().Position().y - kSlideStep);
    co_await Seconds(kStepTime);
  }
  if (!mainPanel) co_return;
  // Snapping to the exact height removes what the tolerance and the repeated 0.1 steps leave over.
  SetPanelY(shown);
  mainPanel->AllOn();
  // The round starts only after the slide because the hook measures its drag area in SetGame, and
  // the panel must be in its final place by then.
  mainPanel->SetGame();
}

void CatchTheFish_MiniGame::FinishGame(const Ref<IObject>& io) {
  // Whichever slide is running is stopped first, so two routines never pull the panel in opposite
  // directions.
  panelRoutine.Stop();
  panelRoutine = Start(Closing(io));
}

Routine CatchTheFish_MiniGame::Closing(Ref<IObject> io) {
  // The catch is made before the panel rises, and busy falls only after it is back up, so taps
  // during the closing start nothing.
  MakeCatch(io);
  mainPanel->AllOff();
  while (mainPanel && std::abs(mainPanel->GetNode().Position().y - initY) > kClose) {
    SetPanelY(mainPanel->GetNode().Position().y + kSlideStep);
    co_await Seconds(kStepTime);
  }
  if (mainPanel) SetPanelY(initY);
  busy = false;
}

// The catch is the child's: it lies loose in the room, falls to what is under the rod and is kept where it is left.
void CatchTheFish_MiniGame::MakeCatch(const Ref<IObject>& io) {
  if (!io || !iSystem || !rodhook) return;
  const Vec3 rod = rodhook->Position();
  // With the rod's point at (3, 5, 0), the copy appears at (3, 4.35, -20). The original stays as
  // it is, to be copied again for later catches.
  Node& copy = Instantiate(io->GetNode(), {.parent = iSystem->GetNode(),
                                           .position = Vec3(rod.x, rod.y - kCatchBelow, rod.z - kCatchNearer),
                                           .rotation = kNoRotation,
                                           .active = true});
  iSystem->Attach(copy);
  fish = copy.Get<IObject>();
  if (!fish) return;
  // Both flags are set before OnReleased, which treats the copy as an object just let go by a
  // hand.
  fish->belongsToChild = true;
  fish->isStatic = false;
  fish->OnReleased();
  PlaySound(catchSound);
}

// The panel

void Fishing_MiniGame::InitGame(CatchTheFish_MiniGame& opener) {
  count = 0;
  reelSound = SoundManager::GetAudioKey(reelSound, "");
  line = GetNode().Get<LineRenderer>();
  catchTheFish = opener;
  // Its pieces are hidden until it is played, so they join the room now, each with its set-up done.
  services::JoinHub(GetNode(), opener.iSystem);
  if (hook && startPt) hook->SetPosition(startPt->Position() - Vec3(0, kHangBelowTip, 0));
  AllOff();
}

void Fishing_MiniGame::SetGame() {
  count = 0;
  for (const Ref<Fish_MiniGame>& fish : fish_arr) {
    if (fish) fish->StartGame(*this);
  }
  // Each thing goes to a spot drawn among all but the last; two may share one.
  int spots = static_cast<int>(objRandomPos.size()) - 1;
  for (const Ref<Underwater_objects>& thing : obj) {
    // The range shrinks by one for each thing: with 6 spots and 3 things, the draws are from 0 to
    // 4, 0 to 3 and 0 to 2. The max keeps the range from being empty, and the test below covers an
    // empty list.
    const int pick = Random().Range(0, std::max(spots, 1));
    if (thing && pick < std::ssize(objRandomPos) && objRandomPos[pick]) {
      // The spot's local position is used as the thing's own, so both need parents with the same
      // frame.
      thing->SetGame(objRandomPos[pick]->LocalPosition());
    }
    --spots;
  }
  if (hook) hook->StartGame(*this);
}

void Fishing_MiniGame::AllOff() {
  if (line && startPt) {
    const Vec2 tip(startPt->Position());
    // Both ends are drawn in to the rod's tip, so no old rope is left stretched out in the line.
    line->points = {tip, tip};
    line->SetEnabled(false);
  }
  for (const Ref<Fish_MiniGame>& fish : fish_arr) {
    if (fish) Show(fish->GetNode(), false);
  }
  for (const Ref<Underwater_objects>& thing : obj) {
    if (thing) Show(thing->GetNode(), false);
  }
  if (hook) Show(hook->GetNode(), false);
}

void Fishing_MiniGame::AllOn() {
  for (const Ref<Fish_MiniGame>& fish : fish_arr) {
    if (fish) Show(fish->GetNode(), true);
  }
  for (const Ref<Underwater_objects>& thing : obj) {
    if (thing) Show(thing->GetNode(), true);
  }
  if (hook) Show(hook->GetNode(), true);
  if (line) line->SetEnabled(true);
  DrawRope();
}

void Fishing_MiniGame::DrawRope() {
  if (hook) DrawRope(hook->Position());
}

// Takes the position as an argument because, during a drag, the rope is drawn before the base
// class has applied the hook's new place.
void Fishing_MiniGame::DrawRope(Vec3 hookPosition) const {
  if (!line || !startPt) return;
  line->points = {Vec2(startPt->Position()), Vec2(hookPosition) + Vec2(0, kLineAboveHook)};
}

void Fishing_MiniGame::CheckCaught(const Ref<IObject>& io) {
  // A hook let go again while the line comes up would catch twice, or end the round with nothing.
  if (reelIn || !hook) return;
  // ReelIn interpolates from this fixed start; using the hook's moving position instead would bend
  // the pace.
  caughtPos = hook->Position();
  if (catchTheFish) catchTheFish->PlaySound(reelSound);
  reelIn = Start(ReelIn(io));
}

// io is taken by value so that the routine holds its own reference across the waits.
Routine Fishing_MiniGame::ReelIn(Ref<IObject> io) {
  for (float t = 0; t <= 1; t += kReelStep) {
    if (!hook || !startPt) break;
    // The hook covers 0.02 of the way a step, about 50 steps in all. Let go at y -4 with the tip
    // at 4, it is at 0 when t is 0.5.
    hook->GetNode().SetPosition(caughtPos + (t * (startPt->Position() - caughtPos)));
    DrawRope();
    co_await Seconds(Fish_MiniGame::kStepTime);
  }
  // Cleared ahead of the early return, so IsReeling is false on either way out.
  reelIn = {};
  if (!hook || !startPt) co_return;
  hook->GetNode().SetPosition(startPt->Position() - Vec3(0, kHangBelowTip, 0));
  DrawRope();
  // Only a real catch counts, so after an empty one count stays 0 and the hook simply hangs ready
  // for another try.
  if (io) ++count;
  if (count > 0 && catchTheFish) {
    catchTheFish->FinishGame(io);
    hook->ShowCatch(nullptr);
  }
}

// A fish

void Fish_MiniGame::Init() {
  id = ID::FISH_MINI;
  onReleaseFilter.Reset();
  isStatic = true;
  sprite = GetNode().Get<SpriteRenderer>();
  initPos = LocalPosition();
  // Its way and speed are drawn when a game starts: until then it is not seen.
  SetLocalPosition(initPos);
}

void Fish_MiniGame::SetGame() {
  SetLocalPosition(initPos);
  multiplier = Random().Chance(0.5F) ? -1.0F : 1.0F;
  velocity = Random().Range(kSlowest, kFastest);
  Face();
  // A caught fish had its sprite switched off, so each new round has to switch it on again.
  if (sprite) sprite->SetEnabled(true);
}

void Fish_MiniGame::StartGame(Fishing_MiniGame& panel) {
  miniGame = panel;
  SetGame();
  // A swim left from an earlier round would otherwise go on beside the new one and move the fish
  // twice a step.
  swimming.Stop();
  swimming = Start(Swim());
}

void Fish_MiniGame::Face() const {
  if (sprite) sprite->flipX = multiplier > 0;
}

Routine Fish_MiniGame::Swim() {
  while (true) {
    co_await Seconds(kStepTime);
    Vec3 local = LocalPosition();
    local.x += velocity * multiplier;
    SetLocalPosition(local);
    // The direction is set outright, not reversed, so a fish past the limit cannot flip back and
    // forth. At 4.48 with speed 0.05 it reaches 4.53, turns, and is back at 4.48 a step later.
    if (local.x > kTurnX) {
      multiplier = -1;
      Face();
    } else if (local.x < -kTurnX) {
      multiplier = 1;
      Face();
    }
  }
}

bool Fish_MiniGame::OnHandleInteractee(IObject& interactee) {
  auto* hook = dynamic_cast<Hook_MiniGame*>(&interactee);
  // Returning false lets the hook go on to the next thing beneath it.
  if (hook == nullptr || interactee.id != ID::HOOK || !miniGame || miniGame->IsReeling()) return false;
  swimming.Stop();
  hook->ShowCatch(sprite);
  if (sprite) sprite->SetEnabled(false);
  miniGame->CheckCaught(instantiateObj);
  return true;
}

// The hook

void Hook_MiniGame::Init() {
  id = ID::HOOK;
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({ID::FISH_MINI, ID::GROUND, ID::SIMPLE});
  homeZ = LocalPosition().z;
  if (!miniGame) miniGame = GetNode().GetInParents<Fishing_MiniGame>();
  ShowCatch(nullptr);
}

Ref<IObject> Hook_MiniGame::OnPointerDown(Vec2 worldPoint, int pointerId) {
  // Refusing the touch keeps a drag from fighting ReelIn over the hook's position.
  if (miniGame && miniGame->IsReeling()) return nullptr;
  return IOSimple::OnPointerDown(worldPoint, pointerId);
}

Vec3 Hook_MiniGame::OnPositionUpdate(Vec3 newPosition) {
  // The limits bind only a drag; they are 0 until StartGame measures the area. Each max keeps the
  // upper limit from falling below the lower, as std::clamp requires.
  if (IsSelected()) {
    newPosition.x = std::clamp(newPosition.x, areaBoundsMinX, std::max(areaBoundsMinX, areaBoundsMaxX));
    newPosition.y = std::clamp(newPosition.y, areaBoundsMinY, std::max(areaBoundsMinY, areaBoundsMaxY));
    if (miniGame) miniGame->DrawRope(newPosition);
  }
  return IOSimple::OnPositionUpdate(newPosition);
}

void Hook_MiniGame::OnReleased() {
  hoverInteractor = nullptr;
  if (!miniGame) return;
  GetNode().SetParent(miniGame->GetNode());
  // A drag may have changed the hook's parent and depth, so both are restored before looking for a
  // catch.
  SetLocalPosition(WithZ(LocalPosition(), homeZ));
  for (const Ref<core::IEntity>& entity : GetCastedInteractors()) {
    if (!onReleaseFilter.IsMatch(entity->id)) continue;
    if (!entity.As<Fish_MiniGame>() && !entity.As<Underwater_objects>()) continue;
    // The first to accept wins, and it has already called CheckCaught; going on would offer one
    // hook to several catches.
    if (entity->OnHandleInteractee(*this)) return;
  }
  miniGame->CheckCaught(nullptr);
}

void Hook_MiniGame::StartGame(Fishing_MiniGame& panel) {
  miniGame = panel;
  if (!area) return;
  // The bounds are a copy that does not follow the panel, so they are measured anew each round.
  const Rect bounds = area->Bounds();
  areaBoundsMinX = bounds.min.x;
  areaBoundsMaxX = bounds.max.x;
  areaBoundsMinY = bounds.min.y;
  areaBoundsMaxY = bounds.max.y;
}

void Hook_MiniGame::ShowCatch(const Ref<SpriteRenderer>& caught) const {
  if (!spriteRenderer) return;
  if (caught) {
    spriteRenderer->sprite = caught->sprite;
    spriteRenderer->flipX = caught->flipX;
  }
  // Given null, this only hides the renderer; the old picture stays in it, unseen, until the next
  // catch replaces it.
  spriteRenderer->SetEnabled(static_cast<bool>(caught));
}

// A thing on the sand

void Underwater_objects::Init() {
  IOSimple::Init();
  id = ID::SIMPLE;
  isStatic = true;
  miniGame = GetNode().GetInParents<Fishing_MiniGame>();
}

void Underwater_objects::SetGame(Vec3 localPosition) {
  SetLocalPosition(localPosition);
  // A catch hides only the sprite, so putting the thing down again must bring it back.
  if (const Ref<SpriteRenderer> sprite = GetNode().Get<SpriteRenderer>()) sprite->SetEnabled(true);
}

bool Underwater_objects::OnHandleInteractee(IObject& interactee) {
  auto* hook = dynamic_cast<Hook_MiniGame*>(&interactee);
  if (hook == nullptr || interactee.id != ID::HOOK || !miniGame || miniGame->IsReeling()) return false;
  // It comes up on the hook, as a fish does, and is back on the sand next time.
  const Ref<SpriteRenderer> sprite = GetNode().Get<SpriteRenderer>();
  hook->ShowCatch(sprite);
  if (sprite) sprite->SetEnabled(false);
  miniGame->CheckCaught(instantiateObj);
  return true;
}

}  // namespace lumo::minigames
