/*
 * Runs a boat repair game: a tap on the boat on the sand slides a board into view, where a hammer
 * and then colour bottles are used on a second boat. Hover calls mark a tool as over that boat,
 * and the tool's frame update starts or ends its work from those marks. Repair and paint progress
 * is held by the boat, not the tools, so the board can read from it when to swap the hammer for
 * the bottles. The tick copies the result to the boat on the sand and into a marker under the game
 * manager, then closes the board.
 */
#include "minigames/BoatRepair.h"

#include <algorithm>
#include <cmath>

#include "core/ID.h"
#include "core/TransformExtension.h"
#include "core/sound/SoundManager.h"
#include "core/systems/IInputSystem.h"
#include "core/systems/IOScrollingObject.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "objects/town_services/ServiceParts.h"
#include "shell/GameManager_2.h"

namespace lumo::minigames {

namespace ID = core::ID;
using core::IObject;
using core::Show;
using core::SoundManager;

LUMO_DEFINE(IOBoatGame);
LUMO_DEFINE(IOBoatMinigame);
LUMO_DEFINE(IORepairBoat);
LUMO_DEFINE(BoatTool);
LUMO_DEFINE(IOBoatHammer);
LUMO_DEFINE(IOGameColorBottle);
LUMO_DEFINE(BoatGameComplete);

// The boat on the sand

void IOBoatGame::Init() {
  isStatic = true;
  onReleaseFilter.Reset();
  boatSprite = GetNode().Get<SpriteRenderer>();
  if (!minigame) return;
  // The board is out of sight until it is asked for, so its pieces join the room now, each with its set-up done.
  services::JoinHub(minigame->GetNode(), iSystem);
  if (startPos) minigame->SetLocalPosition(startPos->LocalPosition());
  minigame->GetNode().SetActive(false);
}

// Opens or closes the board by turns. The running slide is stopped first, or two routines would
// pull the board towards different markers. isGameOn flips at the tap, not at the slide's end, so
// a tap halfway turns the board back from where it is.
bool IOBoatGame::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (!minigame) return true;
  slide.Stop();
  GetAnimator().Replay("anim1");
  if (isGameOn) {
    slide = Start(SlideTo(startPos));
    isGameOn = false;
    return true;
  }
  // Switched on before the slide, since a finished slide back to startPos leaves the board
  // inactive.
  minigame->GetNode().SetActive(true);
  slide = Start(SlideTo(endPos));
  minigame->StartGame();
  isGameOn = true;
  // The room turns to show the board whole.
  if (iSystem && iSystem->scrollingListner) {
    const Ref<core::IOScrollingObject>& view = iSystem->scrollingListner;
    view->StartPanning(view->camPosition.x, minigame->Position().x);
  }
  return true;
}

void IOBoatGame::CloseGame() {
  slide.Stop();
  if (!isGameOn) return;
  slide = Start(SlideTo(startPos));
  isGameOn = false;
}

// Each frame covers a share of the gap that is left, so the board slows as it nears: with a share
// of 0.1, a gap of 10 becomes 9, then 8.1. It would never quite arrive, hence the stop at
// kNearEnough and the exact placing after it. Only the height decides when it is near. Both refs
// are tested again in each round, as either may go while the routine waits.
Routine IOBoatGame::SlideTo(Ref<Node> marker) {
  if (!marker || !minigame) co_return;
  while (minigame && marker && std::abs(minigame->LocalPosition().y - marker->LocalPosition().y) > kNearEnough) {
    const Vec3 at = minigame->LocalPosition();
    // The cap at 1 keeps a large step from carrying the board past the marker.
    minigame->SetLocalPosition(Lerp(at, marker->LocalPosition(), std::min(1.0F, kSlideRate * kFrameTime)));
    co_await NextFrame();
  }
  if (minigame && marker) minigame->SetLocalPosition(marker->LocalPosition());
  // Out of sight, the board is out of play until it is asked for again, as it was before the first tap.
  if (minigame && marker == startPos) minigame->GetNode().SetActive(false);
}

void IOBoatGame::SetBoat(const IORepairBoat& boat) {
  if (boatSprite) boatSprite->sprite = boat.StageSprite();
  if (colorSprite) colorSprite->color = boat.Paint();
}

// The board

void IOBoatMinigame::Init() {
  id = ID::BOAT_MINIGAME;
  isStatic = true;
  onReleaseFilter.Reset();
  SettingIsystem();
}

void IOBoatMinigame::SettingIsystem() { services::JoinHub(GetNode(), iSystem); }

void IOBoatMinigame::StartGame() {
  // Clears isRepaired; left set, it would make the next IUpdate bring the bottles back and hide
  // the hammer.
  if (boat) boat->ResetGame();
  for (const Ref<IOGameColorBottle>& bottle : bottles) {
    if (!bottle) continue;
    bottle->PutAway();
    Show(bottle->GetNode(), false);
  }
  if (hammer) {
    hammer->PutAway();
    Show(hammer->GetNode(), true);
  }
}

void IOBoatMinigame::IUpdate() {
  if (boat && boat->isRepaired) {
    for (const Ref<IOGameColorBottle>& bottle : bottles) {
      if (bottle) Show(bottle->GetNode(), true);
    }
    // The active test keeps the hammer from being put away again once it is hidden.
    if (hammer && hammer->GetNode().IsActiveSelf()) {
      hammer->PutAway();
      Show(hammer->GetNode(), false);
    }
  }
  IObject::IUpdate();
}

// The boat on the board

void IORepairBoat::Init() {
  id = ID::BOAT;
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({ID::TOOL});
  isRepaired = false;
  crackSprite = GetNode().Get<SpriteRenderer>();
  isStatic = true;
}

Color IORepairBoat::Paint() const { return coloringSprite ? coloringSprite->color : kWhite; }

const Sprite& IORepairBoat::StageSprite() const {
  // Returned by reference when there is no sprite for the stage, so it has to outlive the call.
  static const Sprite kNone;
  return states < std::ssize(sprites) ? sprites[states] : kNone;
}

void IORepairBoat::ResetGame() {
  states = 0;
  if (crackSprite && !sprites.empty()) crackSprite->sprite = sprites.front();
  // The paint of the last game stays on the boat; only the start of the next blend is set to it.
  cl = Paint();
  incTime = 0;
  repairTime = 0;
  isRepaired = false;
}

// Starts the next blend from the colour now showing, so a bottle used after a half-finished one
// goes on from that mix without a jump.
void IORepairBoat::ResetColour() {
  cl = Paint();
  incTime = 0;
}

// Moves the boat through its sprites as hammering adds up. repairTime belongs to the boat, so a
// broken-off hammering goes on where it stopped. With four sprites, last is 3: sprite 1 shows
// between one and two stage lengths, and the boat is whole at three. A single sprite counts as
// whole in the first frame.
Routine IORepairBoat::RepairBoat() {
  if (isRepaired || sprites.empty()) co_return;
  int shown = states;
  const int last = static_cast<int>(sprites.size()) - 1;
  while (!isRepaired) {
    repairTime += kHammerRate * kFrameTime;
    for (int stage = 0; stage <= last; ++stage) {
      if (kStageLength * stage < repairTime && repairTime < kStageLength * (stage + 1)) states = stage;
    }
    // A hammering past the last stage's start leaves the boat whole.
    if (repairTime >= kStageLength * last) states = last;
    isRepaired = states == last;
    if (states != shown) {
      shown = states;
      if (crackSprite) crackSprite->sprite = sprites[states];
    }
    co_await NextFrame();
  }
}

// Expects ResetColour to have run first: with incTime still at 1 from an earlier painting, the
// loop is skipped and the target shows at once.
Routine IORepairBoat::ColourChange(Color target) {
  while (incTime < 1) {
    if (coloringSprite) coloringSprite->color = Lerp(cl, target, incTime);
    incTime += kPaintRate * kFrameTime;
    co_await NextFrame();
  }
  // The last blend in the loop used an incTime below 1, so the exact colour is set here.
  if (coloringSprite) coloringSprite->color = target;
}

// The tools

void BoatTool::Init() {
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({ID::BOAT});
  const Vec3 local = LocalPosition();
  // Home, relative to the parent, with a fixed depth whatever the scene gave it. PutAway and
  // OnReleased both bring the tool back here.
  initPos = Vec3(local.x, local.y, -0.01F);
  SetLocalPosition(initPos);
  own = GetNode().Get<AudioSource>();
  if (!own) own = GetNode().Add<AudioSource>();
  instance = nullptr;
  isHovering = false;
}

bool BoatTool::OnHoverEnter(core::IEntity& interactor) {
  const Ref<IORepairBoat> boat = interactor.id == ID::BOAT ? interactor.GetNode().Get<IORepairBoat>() : nullptr;
  if (!boat) {
    instance = nullptr;
    isHovering = false;
    return false;
  }
  // A boat that is not taken leaves instance as it was, yet the tool still counts as hovering.
  if (TakesBoat(*boat)) {
    instance = boat;
    EndWork();
  }
  isHovering = true;
  return true;
}

bool BoatTool::OnHover(core::IEntity& interactor) {
  if (interactor.id != ID::BOAT) return false;
  isHovering = true;
  return true;
}

void BoatTool::OnHoverExit(core::IEntity& /*interactor*/) { isHovering = false; }

void BoatTool::IUpdate() {
  if (!isHovering) {
    EndWork();
  } else if (instance && !work) {
    // Goes before Work: a bottle resets the blend here, and ColourChange depends on that.
    StartWork();
    work = Start(Work(*instance));
  }
  IObject::IUpdate();
}

// Only its own sound stops with it: another tool, or anything else in the room, goes on sounding.
void BoatTool::EndWork() {
  if (!work) return;
  work.Stop();
  StopWork();
  if (own) own->Stop();
}

void BoatTool::Sounding(const Sound& sound) const {
  // Called in each frame of the work, so the sound repeats but never overlaps itself.
  if (sound && own && !own->IsPlaying()) own->PlayOneShot(sound);
}

void BoatTool::Drop() {
  if (IsSelected() && iSystem && iSystem->iInputSystem) iSystem->iInputSystem->ReleasePointer(draggingPointerId);
}

// Puts the tool home at once, without the glide of OnReleased. The finger is let go first and any
// glide stopped, as either could still move the tool after it is placed.
void BoatTool::PutAway() {
  Drop();
  belongsToChild = false;
  moveRoutine.Stop();
  if (const Ref<IObject> home = parentObj ? parentObj->Get<IObject>() : nullptr) SetParent(home);
  SetLocalPosition(initPos);
}

Ref<IObject> BoatTool::OnPointerUp(Vec2 worldPoint, int pointerId) {
  // Another finger lifted elsewhere does not interrupt the work.
  if (pointerId == draggingPointerId) isHovering = false;
  return IObject::OnPointerUp(worldPoint, pointerId);
}

void BoatTool::OnReleased() {
  // The board's own, made anew at each visit: it was the child's only while a finger held it.
  belongsToChild = false;
  hoverInteractor = nullptr;
  isHovering = false;
  EndWork();
  const Ref<IObject> home = parentObj ? parentObj->Get<IObject>() : nullptr;
  if (!home) return;
  // Comes before the move, because initPos is measured from this parent.
  SetParent(home);
  MoveToLocal(initPos, core::LerpFunction::GetLerpFunction(Ease::linear, kReturnRate * kFrameTime));
}

void IOBoatHammer::Init() {
  BoatTool::Init();
  id = ID::HAMMERS;
  repairingSound = SoundManager::GetAudioKey(repairingSound, "");
  if (!anim) anim = GetNode().Get<Animator>();
}

void IOBoatHammer::IUpdate() {
  // Both are needed: isHovering alone is also true over a boat that TakesBoat refused.
  if (isHovering && instance) Sounding(repairingSound);
  if (anim) anim->Play(isHovering && instance ? "anim1" : "anim0");
  BoatTool::IUpdate();
}

void IOGameColorBottle::Init() {
  BoatTool::Init();
  id = ID::COLORBOTTLE;
  coloringSound = SoundManager::GetAudioKey(coloringSound, "");
}

void IOGameColorBottle::IUpdate() {
  if (isHovering && instance) Sounding(coloringSound);
  BoatTool::IUpdate();
}

Routine IOGameColorBottle::Work(IORepairBoat& boat) { return boat.ColourChange(colour); }

void IOGameColorBottle::StartWork() {
  if (particleEffect) particleEffect->Play();
  if (instance) instance->ResetColour();
}

void IOGameColorBottle::StopWork() {
  if (particleEffect) particleEffect->Stop();
}

// The tick

void BoatGameComplete::Init() {
  isStatic = true;
  tapSound = SoundManager::GetAudioKey(tapSound, "");
}

shell::SceneObjectConnection& BoatGameComplete::Marker() const {
  Node& keeper = shell::GameManager_2::Instance().GetNode();
  const std::vector<Ref<shell::SceneObjectConnection>> markers =
      keeper.GetAllInChildren<shell::SceneObjectConnection>(Search::All);
  if (markers.empty()) {
    // Made, it is kept across scenes; then it goes under the game manager, where the village looks for it.
    auto& made = marker ? marker.Instantiate() : Node::Create("SceneObjectConnect").Add<shell::SceneObjectConnection>();
    made.GetNode().SetParent(keeper);
    return made;
  }
  // Leaves a single marker: of three found, the first is kept and returned, and the other two are
  // destroyed.
  for (std::size_t extra = 1; extra < markers.size(); ++extra) markers[extra]->GetNode().Destroy();
  return *markers.front();
}

// Stage and paint can still be read while the board slides away, since they are reset at the next
// opening and not at closing. With either boat absent the tap is used up without effect.
bool BoatGameComplete::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (!mainBoat || !gameBoat) return true;
  mainBoat->SetBoat(*gameBoat);
  mainBoat->CloseGame();
  // One marker, written over at each accept, so the village's boat shows the colour of the latest.
  shell::SceneObjectConnection& marker = Marker();
  marker.isBoatRepaired = true;
  marker.boatColor = gameBoat->Paint();
  SceneObjectConnect = marker;
  PlaySound(tapSound);
  GetAnimator().Replay("anim1");
  return true;
}

}  // namespace lumo::minigames
