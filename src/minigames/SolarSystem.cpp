/*
 * Runs a sliding panel on which planets are put back in their places, and a robot cabinet that
 * reuses the same panel logic for a series of boards. TakePanel hides the panel at its start and
 * schedules the shuffle, OpenPanel slides it down, and EndGame or the cross leads to
 * CloseSolarSystemMiniGame, which starts the virtual LerpUp. The handle lerpup marks the panel as
 * closing until that routine clears it, and taps and close requests are turned away meanwhile.
 * RobotMinigame overrides LerpUp to hand out a robot and move on to the next board.
 */
#include "minigames/SolarSystem.h"

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "objects/library/doors/IOAnimatedDoor.h"
#include "objects/town_services/ServiceParts.h"

namespace lumo::minigames {

using core::SoundManager;

LUMO_DEFINE(PlanetSilvet);
LUMO_DEFINE(Planet_Placement);
LUMO_DEFINE(SolarSystem_minigame);
LUMO_DEFINE(CloseSolarSystemMiniGame);
LUMO_DEFINE(RobotMinigame);

namespace {

void Show(const Ref<PlanetSilvet>& silvet, bool shown) {
  if (silvet) silvet->GetNode().SetActive(shown);
}

// Reads the outline's own flag, because Placement may run while the whole panel is hidden. A
// missing outline counts as not shown.
bool Shown(const Ref<PlanetSilvet>& silvet) { return silvet && silvet->GetNode().IsActiveSelf(); }

}  // namespace

// The panel

void Planet_Placement::Init() {
  onReleaseFilter.Reset();
  isStatic = true;
  for (const Ref<services::IOPlanet_position>& place : planet_position) {
    if (place) services::JoinHub(place->GetNode(), iSystem);
  }
}

// The outlines double as marks for planets already drawn, so they are all hidden first. Then all
// planets go home and become static, and the drawn ones are made movable again.
void Planet_Placement::Placement() {
  for (const Ref<PlanetSilvet>& silvet : silvets) Show(silvet, false);
  const int count = static_cast<int>(planets.size());
  for (int i = 0; i < count; ++i) {
    const Ref<services::IOPlanet>& planet = planets[i];
    if (!planet || i >= static_cast<int>(planet_position.size()) || !planet_position[i]) continue;
    // A slide still under way would otherwise carry the planet off after it has been put home.
    planet->moveRoutine.Stop();
    planet->GetNode().SetParent(planet_position[i]->GetNode());
    planet->SetLocalPosition(Vec3(0));
    planet->isStatic = true;
    planet->game = game;
    services::JoinHub(planet->GetNode(), iSystem);
  }
  // Each spot takes a planet not yet taken out; with more spots than planets the last ones stay empty.
  const int spots = std::min(static_cast<int>(random_position.size()), count);
  for (int j = 0; j < spots; ++j) {
    // Draws again until it finds a planet whose outline is hidden. As spots never exceed planets,
    // one is left at each draw: with eight planets and three spots, the third draw still has at
    // least six to choose from.
    do {
      random = Random().Range(0, count);
    } while (random < static_cast<int>(silvets.size()) && Shown(silvets[random]));
    if (random < static_cast<int>(silvets.size())) Show(silvets[random], true);
    const Ref<services::IOPlanet>& planet = planets[random];
    if (!planet || !random_position[j]) continue;
    planet->isStatic = false;
    planet->GetNode().SetParent(random_position[j]);
    planet->SetLocalPosition(Vec3(0, 0, -0.1F));
    // Taken after the move, so it holds the world position of the waiting spot.
    planet->oldpos = planet->Position();
  }
}

// The game

void SolarSystem_minigame::Init() {
  onReleaseFilter.Reset();
  isStatic = true;
  TakePanel();
}

void SolarSystem_minigame::TakePanel() {
  SucessSound = SoundManager::GetAudioKey(SucessSound, "");
  if (!minigame) return;
  // The panel must know its game before the shuffle runs, since Placement copies this reference to
  // the planets.
  minigame->game = *this;
  for (const Ref<services::IOPlanet>& planet : minigame->planets) {
    if (planet) planet->game = *this;
  }
  cor1.Stop();
  cor1 = Start(Shuffle());
  if (startposition) minigame->GetNode().SetPosition(startposition->Position());
  services::JoinHub(minigame->GetNode(), iSystem);
  minigame->GetNode().SetActive(false);
}

Routine SolarSystem_minigame::Shuffle() {
  co_await Seconds(waitForSec);
  if (minigame) minigame->Placement();
  cor1 = {};
}

bool SolarSystem_minigame::IsShown() const { return minigame && minigame->GetNode().IsActiveSelf(); }

bool SolarSystem_minigame::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // Shown, or on its way up: the panel is not opened again until it is hidden.
  if (IsShown() || IsClosing()) return false;
  OpenPanel();
  return true;
}

void SolarSystem_minigame::OpenPanel() {
  if (!minigame) return;
  lerpup.Stop();
  minigame->GetNode().SetActive(true);
  lerpdown.Stop();
  lerpdown = Start(LerpDown());
}

void SolarSystem_minigame::SlideTo(const Ref<Node>& marker) const {
  if (minigame && marker) {
    minigame->MoveTo(marker->Position(), core::LerpFunction::GetLerpFunction(Ease::linear, kSlide * kFrameTime));
  }
}

Routine SolarSystem_minigame::LerpDown() {
  co_await Seconds(kPause);
  SlideTo(endposition);
  lerpdown = {};
}

// Without a collider the area reaches a million units each way from the origin, so in practice
// planets are not confined.
Rect SolarSystem_minigame::PlayArea() const {
  if (coll) return coll->ShapeBounds();
  return Rect{Vec2(-1e6F), Vec2(1e6F)};
}

Ref<Node> SolarSystem_minigame::Panel() const { return minigame ? minigame->GetNode() : Ref<Node>(); }

// A planet that is active and not static is still out, and one such planet keeps the game going.
// Inactive planets are not counted.
void SolarSystem_minigame::EndGame() {
  if (!minigame || !IsShown() || IsClosing()) return;
  for (const Ref<services::IOPlanet>& planet : minigame->planets) {
    if (planet && planet->GetNode().IsActive() && !planet->isStatic) return;
  }
  if (SucessSound) PlaySound(SucessSound);
  // Inside this class the name means the member function, not the class of the same name.
  CloseSolarSystemMiniGame();
}

// Stops a slide down that has not begun yet, which would send the panel back, and a pending
// shuffle, which could move planets during the closing.
void SolarSystem_minigame::CloseSolarSystemMiniGame() {
  if (!IsShown() || IsClosing()) return;
  lerpdown.Stop();
  cor1.Stop();
  lerpup = Start(LerpUp());
}

// The panel starts up after 0.5 seconds and is shuffled and hidden 4 seconds later. Clearing
// lerpup comes last, so a tap cannot open the panel during those 4.5 seconds.
Routine SolarSystem_minigame::LerpUp() {
  co_await Seconds(kPause);
  SlideTo(startposition);
  co_await Seconds(kHideAfter);
  if (minigame) {
    minigame->Placement();
    minigame->GetNode().SetActive(false);
  }
  lerpup = {};
}

// The cross

void CloseSolarSystemMiniGame::Init() {
  onReleaseFilter.Reset();
  isStatic = true;
  tapSound = SoundManager::GetAudioKey(tapSound, "");
}

bool CloseSolarSystemMiniGame::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (tapSound) PlaySound(tapSound);
  if (minigame) minigame->CloseSolarSystemMiniGame();
  return true;
}

// The robot cabinet

void RobotMinigame::Init() {
  onReleaseFilter.Reset();
  isStatic = true;
  // The boards wait out of sight until their turn.
  for (const Ref<Planet_Placement>& board : robot) {
    if (!board) continue;
    services::JoinHub(board->GetNode(), iSystem);
    board->GetNode().SetActive(false);
  }
}

// The index moves on in LerpUp and not here, so a tap while a board is still open takes that same
// board back to its start and slides it down again.
bool RobotMinigame::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // On its way up, the board is about to give its robot: a new one waits for that.
  if (IsClosing() || random >= static_cast<int>(robot.size())) return false;
  if (minigame && minigame != robot[random]) minigame->GetNode().SetActive(false);
  minigame = robot[random];
  lerpdown.Stop();
  TakePanel();
  OpenPanel();
  return true;
}

// The robot is made after 0.5 seconds, the door steps at 2.5 and the board is hidden at 5. The
// index advances even when no robot could be made, so the cabinet does not stay on one board.
Routine RobotMinigame::LerpUp() {
  co_await Seconds(kPause);
  SlideTo(startposition);
  if (random < static_cast<int>(robots_to_be_instantiated.size()) && robots_to_be_instantiated[random] && door &&
      !door->Slots.empty() && door->Slots[0]) {
    core::IObject& made = Spawn(robots_to_be_instantiated[random], door->Slots[0]->Position());
    made.GetNode().SetRotation(Quat(1, 0, 0, 0));
    // As a child of the cabinet, the robot is reported to OnChildRemoved when it leaves.
    made.SetParent(*this);
    services::JoinHub(made.GetNode(), iSystem);
    if (reducesize) made.GetNode().SetLocalScale(Vec3(0.5F));
    instantiatedrobots = made;
  }
  ++random;
  co_await Seconds(kPoofAfter);
  if (poof) poof->Play();
  // A door that has already left state 0 is not stepped, as another step would change it again.
  if (door && door->currentState == 0) StepDoor();
  co_await Seconds(kHideBoard);
  if (minigame) minigame->GetNode().SetActive(false);
  co_await NextFrame();
  lerpup = {};
}

// The door steps for any child that leaves, while the full size is given back just to those with
// the SIMPLE id.
void RobotMinigame::OnChildRemoved(IEntity& child) {
  if (door) StepDoor();
  if (reducesize && child.id == core::ID::SIMPLE) child.GetNode().SetLocalScale(Vec3(1));
}

// The door must be set; both callers test it first.
void RobotMinigame::StepDoor() const {
  ++door->currentState;
  door->UpdateState();
  door->TapSound();
}

}  // namespace lumo::minigames
