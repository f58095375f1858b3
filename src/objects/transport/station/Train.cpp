/*
 * Moves a train through a cycle of tap, arrival, boarding, departure and reset. The arrival opens
 * the seats of each carriage and starts its boarding routine, which sends the people on its
 * platform along the path at intervals. PlacedCharacter counts them, and the last one makes the
 * carriage report to the train, which departs if its carriages are all loaded. AnimationEnd then
 * empties the loaded carriages and allows the next tap.
 */
#include "objects/transport/station/Train.h"

#include <algorithm>

#include "characters/CharacterBehaviour.h"
#include "core/surfaces/IEGroundSurface.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "engine/system/Random.h"
#include "palette/BatchPaletteContent.h"
#include "palette/CharacterPalette.h"

namespace lumo::station {

using namespace core;

LUMO_DEFINE(IETrain);
LUMO_DEFINE(IETrainBogie);
LUMO_DEFINE(IOBoggie);

namespace {

constexpr float kBoardingGap = 2;  // seconds between passengers
constexpr float kLegTime = 5;      // to each point of the path
constexpr float kWalkStep = 0.01F;
constexpr float kSettleTime = 1;

}  // namespace

void IETrain::Init() {
  isStatic = true;
  anim = GetAnimator();
}

bool IETrain::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (!readyToTap) return false;
  // Stays false until AnimationEnd, so taps during a run do not restart the arrival.
  readyToTap = false;
  anim->Play("anim0");
  return true;
}

void IETrain::ArrivedAtStation() {
  for (const Ref<IETrainBogie>& bogie : bogies) {
    if (bogie) bogie->EnabledInteraction();
  }
}

bool IETrain::AllBogiesLoaded() const {
  // An empty entry in the list counts as loaded, so it cannot hold the train back.
  return std::ranges::all_of(bogies, [](const Ref<IETrainBogie>& bogie) { return !bogie || bogie->IsLoaded(); });
}

void IETrain::BogieLoaded() {
  if (AllBogiesLoaded()) GoForNextStation();
}

void IETrain::GoForNextStation() {
  // Tested again here because this can be called without going through BogieLoaded.
  if (!AllBogiesLoaded()) return;
  anim->Play("anim1");
  for (const Ref<IETrainBogie>& bogie : bogies) {
    if (bogie) bogie->DisabledInteraction();
  }
}

void IETrain::AnimationEnd() {
  for (const Ref<IETrainBogie>& bogie : bogies) {
    if (bogie && bogie->IsLoaded()) bogie->DropCharacterIntoPalette();
  }
  readyToTap = true;
}

void IETrainBogie::Init() {
  isStatic = true;
  // Seats stay closed until the train has arrived.
  DisabledInteraction();
  if (!train) {
    // A train set beforehand is kept; otherwise one is looked for from the parent upwards.
    if (const Ref<Node> above = GetNode().Parent()) train = above->GetInParents<IETrain>();
  }
}

void IETrainBogie::EnabledInteraction() {
  for (const Ref<IEntity>& seat : slots) {
    if (seat) seat->MainCollider().SetEnabled(true);
  }
  Start(LoadPassangers());
}

void IETrainBogie::DisabledInteraction() {
  for (const Ref<IEntity>& seat : slots) {
    if (seat) seat->MainCollider().SetEnabled(false);
  }
}

Routine IETrainBogie::LoadPassangers() {
  std::vector<Ref<IObject>> waiting;
  if (platform) {
    for (const Ref<characters::CharacterBehaviour>& character :
         platform->GetNode().GetAllInChildren<characters::CharacterBehaviour>()) {
      waiting.emplace_back(*character);
    }
  }
  // The count is fixed before anyone walks, as PlacedCharacter compares against it to find the
  // last passenger.
  characterCount = static_cast<int>(waiting.size());
  i = 0;
  placed.clear();
  if (waiting.empty()) {
    // With nobody waiting, the carriage reports at once, so that it does not keep the train
    // standing.
    loaded = true;
    if (train) train->BogieLoaded();
    co_return;
  }
  for (const Ref<IObject>& character : waiting) {
    // Walks overlap: this does not wait for one to end, so the third passenger sets off four
    // seconds after the first.
    if (character) Start(LoadPassanger(character));
    co_await Seconds(kBoardingGap);
  }
}

Routine IETrainBogie::LoadPassanger(Ref<IObject> character) {
  character->SetParent(nullptr);
  for (const Ref<Node>& point : path) {
    // A leg ends when t passes kLegTime, not when the point is reached. Each step covers a growing
    // share of the distance still left, and an empty point is skipped.
    for (float t = 0; t <= kLegTime && point;) {
      // Lifted off on the way: that passenger has had its turn.
      if (!character || character->IsSelected()) {
        if (character) PlacedCharacter(*character);
        co_return;
      }
      t += kFrameTime;
      character->SetPosition(Lerp(character->Position(), point->Position(), std::clamp(t * kFrameTime, 0.0F, 1.0F)));
      co_await Seconds(kWalkStep);
    }
  }
  // The passenger may have been destroyed during the last wait.
  if (!character) co_return;
  PlacedRamdomly(*character);
  co_await Seconds(kSettleTime);
  // Its step aside was cut short by a finger: it counts as seated all the same.
  if (character && std::ranges::find(placed, character->GetInstanceID()) == placed.end()) PlacedCharacter(*character);
  loaded = true;
}

void IETrainBogie::PlacedRamdomly(IObject& character) {
  const auto r = static_cast<float>(Random().Range(1, 4));
  const Vec3 at = character.Position();
  // With x at -1, a passenger at 5 and r of 2, the target is 7 and x becomes 1; the next one from
  // 5 with the same r goes to 3.
  const Vec3 target{x <= 0 ? at.x + r : at.x - r, at.y, at.z};
  x = x <= 0 ? 1 : -1;
  character.MoveTo(target, {.function = Ease::linear, .step = 0.1F, .OnFinish = [bogie = Ref(*this)](IObject& placed) {
                              if (bogie) bogie->PlacedCharacter(placed);
                            }});
}

void IETrainBogie::PlacedCharacter(IObject& character) {
  // Both the end of the step aside and the check after kSettleTime can report the same passenger,
  // so the second report is dropped.
  if (std::ranges::find(placed, character.GetInstanceID()) != placed.end()) return;
  placed.push_back(character.GetInstanceID());
  // One held by a finger is left alone, as letting go will release it.
  if (!character.IsSelected()) character.OnReleased();
  // With three passengers, the first two calls raise i to 1 and 2 and return; the third reaches 3
  // and goes on.
  if (++i < characterCount) return;
  // The last of them is seated: the carriage is ready, whether or not its walks have all ended.
  i = 0;
  loaded = true;
  if (train) train->BogieLoaded();
}

void IETrainBogie::DropCharacterIntoPalette() {
  const Ref<palette::CharacterPalette> drawer = palette::CharacterPalette::Of(iSystem);
  for (const Ref<IEntity>& seat : slots) {
    if (!seat) continue;
    for (const Ref<characters::CharacterBehaviour>& character :
         seat->GetNode().GetAllInChildren<characters::CharacterBehaviour>()) {
      if (drawer && drawer->content) drawer->content->OnCharacterDropped(character);
      // Tested again, since the drawer has just handled the character.
      if (character) character->ChangeStateTo("Stand");
    }
  }
  // The next departure then needs this carriage to board anew.
  loaded = false;
}

}  // namespace lumo::station
