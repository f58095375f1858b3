/*
 * Runs a body chart whose sore spots open treatments, plus marks that fade while held.
 * Minigame_main slides in and shows random spots; a tapped Minigame_RedSpot picks a treatment,
 * shows its panel and hides itself. The bones panel and the stitching panel each run to their own
 * end and then call Endgame, which sends the chart away once no spot is active. The active flags
 * of the nodes are the shared state: they tell which spots remain, whether a treatment is open and
 * which tool is in use. A panel is therefore reset at each opening, not just at set-up.
 */
#include "minigames/Examination.h"

#include <algorithm>

#include "core/ID.h"
#include "core/LerpFunction.h"
#include "core/entities/IEBed.h"
#include "core/sound/SoundManager.h"
#include "core/systems/IInputSystem.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "minigames/Scan.h"
#include "objects/care_home/clinic/EyePieces.h"
#include "objects/care_home/clinic/WoundPieces.h"
#include "objects/town_services/ServiceParts.h"

namespace lumo::minigames {

namespace ID = core::ID;

LUMO_DEFINE(MRISectionTumor);
LUMO_DEFINE(Minigame_main);
LUMO_DEFINE(Minigame_RedSpot);
LUMO_DEFINE(Brokenbones);
LUMO_DEFINE(Bone);
LUMO_DEFINE(Bones_minigame);
LUMO_DEFINE(StitchingMiniGame);

namespace {

// Shows so many of the hidden ones, drawn at random; never more than there are.
template <class Item>
std::vector<Item> ShowSome(const std::vector<Item>& items, int wanted) {
  // Only items whose own node is off are candidates, so a caller that wants a fresh draw must hide
  // them all first. The min matters too: with 3 hidden and 5 wanted, a plain resize would append
  // two null items, which the last loop would then dereference.
  std::vector<Item> hidden;
  for (const Item& item : items) {
    if (item && !item->GetNode().IsActiveSelf()) hidden.push_back(item);
  }
  Random().Shuffle(hidden);
  hidden.resize(std::min(hidden.size(), static_cast<size_t>(wanted)));
  for (const Item& item : hidden) item->GetNode().SetActive(true);
  return hidden;
}

void Play(const Ref<AudioSource>& source, const core::AudioObject& sound) {
  if (!source || !sound.Key) return;
  source->Stop();
  sound.PlayOn(*source);
}

// A tool put away under the finger is let go first, or that finger would go on holding it unseen.
void PutAway(core::IObject& tool) {
  if (tool.IsSelected() && tool.iSystem && tool.iSystem->iInputSystem) {
    tool.iSystem->iInputSystem->ReleasePointer(tool.draggingPointerId);
  }
  tool.GetNode().SetActive(false);
}

// The argument works as a rate per second, since it is scaled by the frame time to give the share
// of the way covered in one frame. At 0.8 a move takes about 1.25 seconds, at 3 about a third of a
// second.
core::LerpFunction Linear(float perFrame) {
  return core::LerpFunction::GetLerpFunction(Ease::linear, kFrameTime * perFrame);
}

}  // namespace

// Held to fade

void MRISectionTumor::Init() {
  spriteRenderer = Get<SpriteRenderer>();
  // Only the direct parent is searched. Whether a scan is found here decides in Faded between
  // counting the mark and bringing it back.
  if (const Ref<Node> above = GetNode().Parent()) mRI = above->Get<MiniGame_MRI>();
  audioSc = GetNode().GetOrAdd<AudioSource>();
  tapSound.Key = core::SoundManager::GetAudioKey(tapSound.Key, "");
  successSound.Key = core::SoundManager::GetAudioKey(successSound.Key, "");
}

Ref<core::IObject> MRISectionTumor::OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // The exact test against zero works because Fade ends by assigning 0 itself. A second finger
  // starts no second fade while one is running.
  if (value != 0 && !fading) fading = Start(Fade());
  return this;
}

Ref<core::IObject> MRISectionTumor::OnPointerUp(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // The value is kept, so the next press goes on from the shade reached. The handle must be
  // emptied, or OnPointerDown would take the fade as still running.
  fading.Stop();
  fading = {};
  return this;
}

Routine MRISectionTumor::Fade() {
  Play(tapSound);
  // From 1 down to about 0.1 in steps of 0.05 takes roughly 18 steps, so a full fade needs about
  // 1.8 seconds of holding. The small rest is dropped at once.
  while (value >= 0.1F) {
    co_await Seconds(0.1F);
    value -= 0.05F;
    Tint();
  }
  value = 0;
  Tint();
  Play(successSound);
  // Cleared before Faded, which may restore the value to 1: the mark can then be held again at
  // once.
  fading = {};
  Faded();
}

void MRISectionTumor::Faded() {
  if (mRI) {
    mRI->IncrementCount();
  } else {
    ResetGame();
  }
}

void MRISectionTumor::ResetGame() {
  value = 1;
  Tint();
}

void MRISectionTumor::Play(const core::AudioObject& sound) const { minigames::Play(audioSc, sound); }

void MRISectionTumor::Tint() const {
  if (spriteRenderer) spriteRenderer->color.a = value;
}

// The body chart

void Minigame_main::Init() {
  if (maingame) initpos = maingame->Position();
  // The chart is placed at its hidden height, and its shown height lies kDrop below. Placed at y
  // 14, it shows at 4 and goes back up to 14.
  shownAt = Position() - Vec3(0, kDrop, 0);
  for (const Ref<IObject>& game : minigame) {
    if (game) game->GetNode().SetActive(false);
  }
  for (const Ref<Node>& spot : painspot) {
    if (spot) spot->SetActive(false);
  }
  Startingpoint();
  aa = false;
}

// Looks among the parents first, then through everything under the hub. The result is null when
// neither has a chart, so callers must test it.
Minigame_main* Minigame_main::Of(const IEntity& any) {
  if (const Ref<Minigame_main> mine = any.GetNode().GetInParents<Minigame_main>()) return mine.Get();
  if (!any.iSystem) return nullptr;
  return any.iSystem->GetNode().GetInChildren<Minigame_main>(Search::All).Get();
}

void Minigame_main::Startingpoint() {
  isOut = true;
  if (maingame) maingame->SetActive(true);
  MoveTo(Vec3(Position().x, shownAt.y, Position().z), Linear(0.8F));
  std::vector<Ref<Node>> spots;
  for (const Ref<Node>& spot : painspot) {
    if (!spot) continue;
    spot->SetActive(false);
    // A spot held for a moment in an earlier round may have been left half faded.
    if (const Ref<MRISectionTumor> mark = spot->Get<MRISectionTumor>()) mark->ResetGame();
    spots.push_back(spot);
  }
  Random().Shuffle(spots);
  for (int i = 0; i < std::min<int>(kSpots, static_cast<int>(spots.size())); ++i) {
    spots[i]->SetActive(true);
    // A spot hidden when the room was built never joined the hub, and no finger would reach it.
    services::JoinHub(*spots[i], iSystem);
  }
  // With a spot showing, this leaves the chart where it is. With none to show, it turns the chart
  // back at once, so that an empty one does not stay out.
  Endgame();
}

void Minigame_main::Endgame() {
  // Tests each spot's own flag, so an untreated spot still counts while a node above it is hidden.
  aa = std::ranges::any_of(painspot, [](const Ref<Node>& spot) { return spot && spot->IsActiveSelf(); });
  const bool left = aa;
  aa = false;
  if (left) return;
  isOut = false;
  MoveTo(Vec3(Position().x, shownAt.y + kDrop, Position().z), Linear(0.8F));
}

// Someone new on the bed brings the chart back with fresh spots.
void Minigame_main::IUpdate() {
  const bool present = bed && bed->IsCharacterPresent();
  if (present && !someoneOnBed && !isOut) Startingpoint();
  // Remembered so that only an arrival counts. Someone who stays lying there after the last
  // treatment does not bring the chart back; the bed must be seen empty first.
  someoneOnBed = present;
  IObject::IUpdate();
}

// A sore spot

void Minigame_RedSpot::Init() { MRISectionTumor::Init(); }

bool Minigame_RedSpot::Checkactivegames() const {
  Minigame_main* const main = Minigame_main::Of(*this);
  // Without a chart the answer is no, which makes OnTap refuse the tap.
  if (!main) return false;
  return std::ranges::none_of(main->minigame,
                              [](const Ref<IObject>& game) { return game && game->GetNode().IsActiveSelf(); });
}

bool Minigame_RedSpot::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  Minigame_main* const main = Minigame_main::Of(*this);
  check = Checkactivegames();
  if (!main || !check || main->minigame.empty()) return false;
  const int games = static_cast<int>(main->minigame.size());
  // The upper end is exclusive, so b is a valid index. Entry 1 is treated as the bones panel and
  // must be the same one as bones, since the calls below prepare bones while the list entry is
  // what gets shown. On a spot without one of the four limb tags, or without bones, a 1 is drawn
  // again: with three games, until it gives 0 or 2.
  int b = Random().Range(0, games);
  const std::string& limb = GetNode().Tag();
  if (b == 1 && bones && limb == "Righthand") {
    bones->Brokenrighthand();
  } else if (b == 1 && bones && limb == "Lefthand") {
    bones->Brokenlefthand();
  } else if (b == 1 && bones && limb == "LeftLeg") {
    bones->Brokenleftleg();
  } else if (b == 1 && bones && limb == "RightLeg") {
    bones->BrokenrightLleg();
  } else {
    while (b == 1 && games > 1) b = Random().Range(0, games);
  }
  const Ref<IObject>& game = main->minigame[b];
  if (!game) return false;
  game->GetNode().SetActive(true);
  services::JoinHub(game->GetNode(), iSystem);
  if (const Ref<StitchingMiniGame> stitching = game->Get<StitchingMiniGame>()) stitching->StartGame();
  // The spot is used up when its treatment opens, not when it ends. Endgame relies on this to see
  // what is left.
  GetNode().SetActive(false);
  if (main->maingame) main->maingame->SetActive(false);
  return true;
}

// Bones

void Brokenbones::Init() { id = ID::BROKEN_BONES; }

void Bone::Init() {
  IOSimple::Init();
  id = ID::BONE;
  onReleaseFilter.AddInteractors({ID::BROKEN_BONES});
  bonesprite = Get<SpriteRenderer>();
  // Looked up now, while the bone still hangs below the panel; once carried loose it could not
  // find its way back.
  panel = GetNode().GetInParents<Bones_minigame>();
}

// Keeps the bone inside the scrolling area and at its own depth. With an area from -3 to 3, a
// finger at x 5 holds it at 3.
Vec3 Bone::OnPositionUpdate(Vec3 newPosition) {
  if (scrollingarea) {
    const Rect area = scrollingarea->ShapeBounds();
    newPosition.x = std::clamp(newPosition.x, area.min.x, area.max.x);
    newPosition.y = std::clamp(newPosition.y, area.min.y, area.max.y);
  }
  newPosition.z = Position().z;
  return IObject::OnPositionUpdate(newPosition);
}

// Once it is healing, a second drop would heal twice, and its late ending could close a newer bones game.
bool Bone::OnHandleInteractor(IEntity& interactor) {
  if (interactor.id != ID::BROKEN_BONES) return false;
  if (!isHealing) {
    isHealing = true;
    Start(Healing());
  }
  return true;
}

// Let go anywhere but on the break, it glides back to its place on the panel.
void Bone::OnReleased() {
  hoverInteractor = nullptr;
  for (const Ref<IEntity>& under : GetCastedInteractors()) {
    if (under && under->id == ID::BROKEN_BONES && under->GetNode().IsActive() && OnHandleInteractor(*under)) return;
  }
  // Let go off the break while already healing, it stays and finishes shrinking there.
  if (isHealing) return;
  if (panel) GetNode().SetParent(panel->GetNode());
  if (boneposition) MoveTo(boneposition->Position(), Linear(3));
}

Routine Bone::Healing() {
  while (GetNode().LocalScale().x > 0.1F) {
    co_await Seconds(0.1F);
    const Vec3 scale = GetNode().LocalScale();
    // Each step takes off a fixed share of the size that remains, so the scale nears zero without
    // reaching it; hence the stop at 0.1. If kFrameTime were a sixtieth, each step would keep five
    // sixths, and 13 steps, or 1.3 seconds, would do.
    GetNode().SetLocalScale(Lerp(scale, Vec3(0), std::clamp(kFrameTime * 10, 0.0F, 1.0F)));
  }
  co_await Seconds(0.5F);
  if (bonesprite) bonesprite->SetEnabled(false);
  if (panel) panel->Healedhandleg();
}

void Bone::Positioning() {
  isHealing = false;
  // Ends a heal still under way, which would go on shrinking the restored bone. The parent comes
  // back before the scale is set, because that scale is relative to it.
  StopAllRoutines();
  if (panel) GetNode().SetParent(panel->GetNode());
  if (boneposition) GetNode().SetPosition(boneposition->Position());
  GetNode().SetLocalScale(Vec3(1));
  if (bonesprite) bonesprite->SetEnabled(true);
}

void Bones_minigame::Init() {
  audioSc = GetNode().GetOrAdd<AudioSource>();
  gamesound.Key = core::SoundManager::GetAudioKey(gamesound.Key, "");
  if (bone) {
    bone->SetISystem(iSystem);
    bone->GetNode().SetActive(true);
  }
  settingIsystem();
}

void Bones_minigame::settingIsystem() const {
  for (const auto* breaks : {&rightbrokenhand, &leftbrokenhand, &rightbrokenleg, &leftbrokenleg}) {
    for (const Ref<Brokenbones>& broken : *breaks) {
      if (broken) broken->SetISystem(iSystem);
    }
  }
}

void Bones_minigame::ShowOne(const std::vector<Ref<Brokenbones>>& breaks) {
  // A new opening: whatever an earlier one left is put away first, and the panel is back in its place on the chart,
  // though the last one was still gliding off.
  StopAllRoutines();
  ending = {};
  // Stored once only: at a later opening the panel may be partway through its slide, and that
  // point would be taken for its place.
  if (!home) home = GetNode().LocalPosition();  // the first opening finds it there
  GetNode().SetLocalPosition(*home);
  Disablehealedsprite();
  if (bone) bone->Positioning();
  if (breaks.empty()) return;
  if (const Ref<Brokenbones> broken = Random().Pick(breaks)) broken->GetNode().SetActive(true);
}

void Bones_minigame::Brokenrighthand() { ShowOne(rightbrokenhand); }
void Bones_minigame::Brokenlefthand() { ShowOne(leftbrokenhand); }
void Bones_minigame::Brokenleftleg() { ShowOne(leftbrokenleg); }
void Bones_minigame::BrokenrightLleg() { ShowOne(rightbrokenleg); }

// The limb is not passed in but found by its active break. ShowOne shows a single break, so a
// single healed picture replaces it.
void Bones_minigame::Healedhandleg() {
  const std::pair<const std::vector<Ref<Brokenbones>>*, Ref<Node>> limbs[] = {{&rightbrokenhand, righthealedhand},
                                                                              {&leftbrokenhand, lefthealedhand},
                                                                              {&rightbrokenleg, righthealedleg},
                                                                              {&leftbrokenleg, lefthealedleg}};
  for (const auto& [breaks, healed] : limbs) {
    for (const Ref<Brokenbones>& broken : *breaks) {
      if (!broken || !broken->GetNode().IsActiveSelf()) continue;
      broken->GetNode().SetActive(false);
      if (healed) healed->SetActive(true);
    }
  }
  Play(audioSc, gamesound);
  ending.Stop();
  ending = Start(Endminigame());
}

Routine Bones_minigame::Endminigame() {
  co_await Seconds(kBackAfter);
  Minigame_main* const main = Minigame_main::Of(*this);
  if (main && main->maingame) main->maingame->SetActive(true);
  if (bone) bone->Positioning();
  // Kept on the chart, not in the room: the chart itself slides away meanwhile when this was its last spot.
  lerpedposition = GetNode().LocalPosition();
  if (main) MoveTo(Vec3(main->initpos.x, main->initpos.y, Position().z), Linear(0.5F));
  // Called as the slide begins, so the chart can leave without waiting for it. The panel itself
  // stays active for kHideAfter more, and while it is in the chart's list no other spot opens
  // until then, about 7 seconds after healing.
  if (main) main->Endgame();
  co_await Seconds(kHideAfter);
  GetNode().SetActive(false);
  // Put back only once hidden, so the jump is not seen.
  GetNode().SetLocalPosition(lerpedposition);
  Disablehealedsprite();
}

// Clears breaks as well as healed limbs, whatever state they are in, and makes the bone visible
// again.
void Bones_minigame::Disablehealedsprite() const {
  for (const auto* breaks : {&rightbrokenhand, &leftbrokenhand, &rightbrokenleg, &leftbrokenleg}) {
    for (const Ref<Brokenbones>& broken : *breaks) {
      if (broken) broken->GetNode().SetActive(false);
    }
  }
  for (const Ref<Node>& healed : {righthealedhand, lefthealedhand, righthealedleg, lefthealedleg}) {
    if (healed) healed->SetActive(false);
  }
  if (bone && bone->bonesprite) bone->bonesprite->SetEnabled(true);
}

// Stitching

void StitchingMiniGame::Init() {
  id = ID::WOUNDMINIGAME;
  onReleaseFilter.Reset();
  isStatic = true;
  randomGerms.clear();
  audioSc = GetNode().GetOrAdd<AudioSource>();
  gamesound.Key = core::SoundManager::GetAudioKey(gamesound.Key, "");
  SettingIsystem();
  StartGame();
}

void StitchingMiniGame::SettingIsystem() const {
  for (const auto* germs : {&firstGerms, &secGerms}) {
    for (const auto& germ : *germs) {
      if (germ) germ->SetISystem(iSystem);
    }
  }
  if (woundCleaner) woundCleaner->SetISystem(iSystem);
  if (stitcher) stitcher->SetISystem(iSystem);
  for (const Ref<clinic::IOWoundCut>& cut : {cut1, cut2}) {
    if (cut) cut->SetISystem(iSystem);
  }
  for (const Ref<clinic::IOWoundDirt>& dirt : {dirt1, dirt2}) {
    if (dirt) dirt->SetISystem(iSystem);
  }
}

void StitchingMiniGame::StartGame() {
  interval = 0;
  for (const Ref<clinic::IOWoundCut>& cut : {cut1, cut2}) {
    if (cut) cut->ResetCut();
  }
  for (const Ref<clinic::IOWoundDirt>& dirt : {dirt1, dirt2}) {
    if (dirt) dirt->ResetDirt();
  }
  if (woundCleaner) woundCleaner->ResetTool();
  if (stitcher) stitcher->ResetTool();
  SelectRandomGewrms();
  // The cleaner's active flag marks the cleaning phase: IUpdate swaps the tools only while it is
  // set.
  if (woundCleaner) woundCleaner->GetNode().SetActive(true);
  if (stitcher) stitcher->GetNode().SetActive(false);
}

void StitchingMiniGame::SelectRandomGewrms() {
  for (const Ref<Node>& wound : cuts) {
    if (wound) wound->SetActive(false);
  }
  randomGerms.clear();
  selectedCut = nullptr;
  if (cuts.empty()) return;
  const int b = Random().Range(0, static_cast<int>(cuts.size()));
  if (cuts[b]) cuts[b]->SetActive(true);
  // Index 0 goes with cut1 and the first germs, any other index with cut2 and the second.
  selectedCut = b == 0 ? cut1 : cut2;
  for (const auto* germs : {&firstGerms, &secGerms}) {
    for (const auto& germ : *germs) {
      if (!germ) continue;
      // Both sets are hidden first, since ShowSome draws only from hidden germs. Stopping their
      // routines before restoring the scale keeps an unfinished one from changing it again.
      germ->GetNode().SetActive(false);
      germ->StopAllRoutines();
      germ->GetNode().SetLocalScale(Vec3(1));
    }
  }
  randomGerms = ShowSome(b == 0 ? firstGerms : secGerms, kGerms);
}

// A germ counts as cleaned once its node is off. An empty list counts as clean too, so the
// stitcher then appears at the first check.
bool StitchingMiniGame::CheckGermsCleaned() const {
  return std::ranges::none_of(randomGerms, [](const auto& germ) { return germ && germ->GetNode().IsActiveSelf(); });
}

void StitchingMiniGame::IUpdate() {
  interval += kFrameTime;
  if (interval > kCheckEvery) {
    interval = 0;
    // Hiding the cleaner makes this test fail from then on, so the swap happens once per game. It
    // can lag the last germ by up to about kCheckEvery seconds.
    if (CheckGermsCleaned() && woundCleaner && woundCleaner->GetNode().IsActiveSelf()) {
      PutAway(*woundCleaner);
      woundCleaner->ResetTool();
      if (stitcher) stitcher->GetNode().SetActive(true);
    }
  }
  // Tested at each update, outside the timed check. The panel hides itself below, so the active
  // test lets the ending run only once for each showing.
  if (selectedCut && selectedCut->isStitched && GetNode().IsActiveSelf()) {
    Play(audioSc, gamesound);
    if (woundCleaner) PutAway(*woundCleaner);
    if (stitcher) {
      PutAway(*stitcher);
      stitcher->ResetTool();
    }
    if (prntObj) prntObj->SetActive(true);
    GetNode().SetActive(false);
    if (Minigame_main* const main = Minigame_main::Of(*this)) main->Endgame();
  }
  IObject::IUpdate();
}

}  // namespace lumo::minigames
