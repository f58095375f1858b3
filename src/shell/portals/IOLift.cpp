/*
 * Carries riders, one bed and two wheelchairs between floors. Whatever is let in becomes the
 * lift's child; a floor button closes the doors, SetSceneData checks the floor, and
 * OpenRandomScene writes the cargo record before the base class saves the characters and loads the
 * room. On arrival objFromJSon spawns the cargo, PortalOut places each traveller, and Arrive
 * spaces out those who stand and opens the doors. A traveller can be seated only in cargo that
 * already fills a bay, so the record must be read before the travellers come out.
 */
#include "shell/portals/IOLift.h"

#include <algorithm>

#include "characters/PaletteObject.h"
#include "core/entities/IEBed.h"
#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"
#include "palette/ISystemTab.h"
#include "shell/GameManager_2.h"
#include "shell/GameSceneDataScriptable.h"
#include "shell/SceneBuilder.h"

namespace lumo::shell {
namespace {

using characters::PaletteObject;

constexpr float kWallClearance = 1;
constexpr float kDoorTime = 1;         // seconds
constexpr float kArrivalPause = 0.5F;  // seconds

Ref<core::IEntity> BerthOf(const Ref<core::IObject>& cargo) {
  const Ref<LiftCargo> carrier = cargo.As<LiftCargo>();
  return carrier ? &carrier->Berth() : nullptr;
}

Ref<PaletteObject> PatientIn(const Ref<core::IObject>& cargo) {
  const Ref<core::IEntity> berth = BerthOf(cargo);
  return berth ? berth->GetNode().GetInChildren<PaletteObject>() : nullptr;
}

const SceneNamesWithIsland& Building() {
  return GameManager_2::Instance().GameSceneData().scenesData.at(IOLift::kIslandPosition);
}

}  // namespace

LUMO_DEFINE(IOLift);

void IOLift::Init() {
  Base::Init();
  isStatic = true;
  // Order matters: HandleObjects takes the first free bay of a kind, so the first wheelchair goes
  // left and the second right. The keys name the fields of the saved record, so objToJSon and
  // objFromJSon must share them.
  bays = {Bay{core::ID::HOSPITALBED, "BedGuid", bedPos}, Bay{core::ID::WHEELCHAIR, "ChairLGuid", chairLeft},
          Bay{core::ID::WHEELCHAIR, "ChairRGuid", chairRight}};
  openSound = core::SoundManager::GetAudioKey(openSound, "lift sound");
  closeSound = core::SoundManager::GetAudioKey(closeSound, "lift sound");
  GetAnimator().PlayAt("anim0", 1);
}

// Doors

void IOLift::SetDoors(bool open) {
  isOpen = open;
  GetAnimator().Play(open ? "anim1" : "anim0");
  // A sound still playing is left to finish, so quick toggling changes the doors but starts no
  // second sound.
  if (!iSystem->Audio->IsPlaying()) PlaySound(open ? openSound : closeSound);
}

bool IOLift::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (isOpen) return false;
  SetDoors(true);
  return true;
}

void IOLift::OnSameTap() {
  if (!teleporting) SetDoors(!isOpen);
}

void IOLift::OnButtonTap(const std::string& floor) {
  if (teleporting) return;
  if (!isOpen) {
    SetDoors(true);
    return;
  }
  GetAnimator().Play("anim0");
  // The floor is captured by value because the caller's string may be gone when the timer fires.
  // Further presses during the wait queue more calls, which SetSceneData drops once teleporting is
  // set.
  After(kDoorTime, [this, floor] { SetSceneData(floor); });
}

// Getting in and out

bool IOLift::OnHandleInteractee(IObject& interactee) {
  if (teleporting || !isOpen || interactee.Bottom() < Bottom()) return false;
  if (interactee.id != core::ID::CHARACTER) return HandleObjects(interactee);
  if (std::ssize(childs) >= kMaxRiders) return false;
  CharacterInPortal(interactee);
  return true;
}

void IOLift::CharacterInPortal(IObject& character) {
  // The rider got in on this floor, so OnChildRemoved will not shut the doors when the lift
  // empties.
  isFromJSon = false;
  character.SetParent(this);
  childs.emplace_back(character);
  // Keeps the x where the rider was dropped, but one unit off either wall: with limits at -4 and
  // 4, 3.8 becomes 3. The limits must lie at least two units apart, as std::clamp needs its low
  // bound not above the high one.
  const float x = std::clamp(character.LocalPosition().x, leftLimit->LocalPosition().x + kWallClearance,
                             rightLimit->LocalPosition().x - kWallClearance);
  character.MoveToLocal(WithX(standPoint, x));
}

bool IOLift::HandleObjects(IObject& cargo) {
  const auto bay = std::ranges::find_if(bays, [&](const Bay& each) { return each.kind == cargo.id && !each.cargo; });
  if (bay == bays.end()) return false;
  Hold(cargo, bay->position);
  bay->cargo = cargo;
  // From now on the lift's record keeps it; saved with the room as well, it would be there twice.
  cargo.belongsToChild = false;
  objToJSon();
  return true;
}

void IOLift::OnChildRemoved(IEntity& child) {
  Base::OnChildRemoved(child);
  // A child that was not among the standing riders may be cargo, so the bays are searched next.
  if (std::erase(childs, &child) == 0) {
    for (Bay& bay : bays) {
      if (bay.cargo != &child) continue;
      // The patient leaves along with the bed or chair, so it is counted in this room too.
      if (const Ref<PaletteObject> patient = PatientIn(bay.cargo)) Adopt(*patient);
      bay.cargo = nullptr;
      objToJSon();
    }
    return;
  }
  // A rider moved from standing into a berth by PortalOut has not left the lift.
  if (isHandling) return;
  Adopt(*child.As<IObject>());
  const bool hasCargo = std::ranges::any_of(bays, [](const Bay& bay) { return static_cast<bool>(bay.cargo); });
  // The doors shut behind the last standing rider only if the latest one came from another floor
  // and no cargo remains.
  if (childs.empty() && isFromJSon && !hasCargo) SetDoors(false);
}

// Leaving

void IOLift::SetSceneData(const std::string& floor) {
  if (teleporting) return;
  const std::vector<SceneNameEntry>& floors = Building().sceneName;
  // A floor that is not in the table or has no scene cancels the trip, and the doors, already
  // animated shut, open again.
  if (std::ranges::find(floors, floor, &SceneNameEntry::sceneName) == floors.end() || !SceneExists(floor)) {
    SetDoors(true);
    return;
  }
  teleporting = true;
  sceneID = sceneName = floor;
  OpenRandomScene();
}

void IOLift::OpenRandomScene() {
  objToJSon();
  islanName = Building().islandName;
  Base::OpenRandomScene();
}

void IOLift::objToJSon() {
  // Built afresh each time, so an emptied bay loses its key. With a bed and one chair on the left,
  // only BedGuid and ChairLGuid are written.
  Json record = Json::Object();
  for (const Bay& bay : bays) {
    if (bay.cargo) record.Set(bay.guidKey, bay.cargo->templateGuid);
  }
  palette::ISystemTab::GetSystemTab(palette::ISystemTab::kPortal)->portalObj = record;
}

// Arriving

void IOLift::objFromJSon(const Json& node) {
  const Json record = node.Clone();  // the original is rewritten with each object that comes in
  int present = 0;
  for (const Bay& bay : bays) {
    const std::string guid = record[bay.guidKey].AsString();
    if (!guid.empty() && HandleObj(guid)) ++present;
  }
  if (present < std::ssize(bays)) return;
  AimCamera();
  SetDoors(true);
}

bool IOLift::HandleObj(const std::string& guid) {
  const Template<IObject> original(guid);
  if (!original.Get()) {
    LogDebug("{} Not found \n JSON : ", guid);
    return false;
  }
  IObject& cargo = Spawn(original, Position());
  if (!HandleObjects(cargo)) {
    // The copy was spawned before a bay was sought, so it has to be removed when none is free.
    cargo.DestroySceneObject();
    return false;
  }
  cargo.Restore(Json::Object());
  return true;
}

void IOLift::PortalOut(PaletteObject& character, const Json& node) {
  isFromJSon = isHandling = true;
  Base::PortalOut(character, node);
  childs.emplace_back(character);
  // Overrides the base class, which has just parked the traveller hidden at its waiting point. All
  // stand at x 0 until Arrive spreads them out.
  character.SetLocalPosition(WithX(standPoint, 0));
  character.GetNode().SetActive(true);

  const std::string posture = node["CharacterState"]["name"].AsString();
  if (posture == "Sit") Seat(character, core::ID::WHEELCHAIR);
  if (posture == "Sleep") Seat(character, core::ID::HOSPITALBED);
  isHandling = false;
}

void IOLift::Seat(PaletteObject& rider, int cargoKind) {
  for (const Bay& bay : bays) {
    const Ref<IEntity> berth = BerthOf(bay.cargo);
    // Tries the bays of the right kind until a free berth accepts the rider; if none does, the
    // rider stays standing.
    if (bay.kind == cargoKind && berth && !PatientIn(bay.cargo) && rider.OnHandleInteractor(*berth)) return;
  }
}

Routine IOLift::OnSceneLoad(Ref<PaletteObject> character) {
  // Runs once per traveller, but the handle lets only the first start Arrive, which then serves
  // them all.
  if (!arrival) arrival = Start(Arrive());
  co_await WaitWhile(SceneBuilder::IsSceneLoading);
  Adopt(*character);
}

Routine IOLift::Arrive() {
  AimCamera();
  co_await WaitWhile(SceneBuilder::IsSceneLoading);

  // Side by side, so that each can be seen and picked.
  const float left = leftLimit->LocalPosition().x;
  // One more gap than riders keeps everyone off the walls and avoids dividing by zero. Two riders
  // between -3 and 3 get a gap of 2 and stand at -1 and 1.
  const float gap = (rightLimit->LocalPosition().x - left) / static_cast<float>(childs.size() + 1);
  for (std::size_t i = 0; i < childs.size(); ++i) {
    childs[i]->GetNode().SetLocalPosition(WithX(standPoint, left + gap * static_cast<float>(i + 1)));
  }

  co_await Seconds(kArrivalPause);
  for (const Bay& bay : bays) {
    const Ref<PaletteObject> patient = PatientIn(bay.cargo);
    if (!patient) continue;
    const Ref<core::IEBed> bed = BerthOf(bay.cargo).As<core::IEBed>();
    // A berth that is not an IEBed is taken as a seat; a bed picks the pose by its orientation.
    patient->GetAnimator().SetTrigger(!bed ? "sit" : bed->rightOriented ? "sleep-right" : "sleep-left");
  }
  co_await Seconds(kArrivalPause);
  SetDoors(true);
}

}  // namespace lumo::shell
