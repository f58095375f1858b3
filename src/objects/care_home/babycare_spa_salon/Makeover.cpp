/*
 * Runs two makeover stations, a platform that paints faces and a cabin that dresses its visitor.
 * On the platform, taking in a guest sets the state that both buttons test first, and that guest's
 * removal sets it back to empty. The cabin is driven by its floor: each attachment starts a
 * routine that shuts the door, waits, dresses the visitor one slot at a time and opens up again.
 */
#include "objects/care_home/babycare_spa_salon/Makeover.h"

#include <algorithm>

#include "characters/CharacterBehaviour.h"
#include "characters/skin/FaceTattooHandler.h"
#include "characters/wear/BodyWear.h"
#include "characters/wear/EyeWear.h"
#include "characters/wear/HeadWear.h"
#include "core/surfaces/IECounterStandingSurface.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "objects/library/doors/IOAnimatedDoor.h"

namespace lumo::care_home {

using namespace core;
using characters::CharacterBehaviour;

namespace {

constexpr Vec3 kOnThePlatform{0, 0, -2.5F};
constexpr float kShutTime = 0.5F;  // seconds before the poof
constexpr float kDressTime = 1;    // seconds before the door opens again

}  // namespace

LUMO_DEFINE(RandomFaceTattooMachine);
LUMO_DEFINE(IOChangingRoom);

// The face-paint machine

void RandomFaceTattooMachine::Init() {
  _state = RandomClothChangerState::Empty;
  id = ID::RANDOM_FACE_TATTOO_MACHINE;
}

bool RandomFaceTattooMachine::OnHandleInteractee(IObject& interactee) {
  const Ref<CharacterBehaviour> guest = interactee.As<CharacterBehaviour>();
  if (_state != RandomClothChangerState::Empty || !guest) return false;
  if (interactee.id != ID::CHARACTER && interactee.id != ID::BABY_CHARACTER) return false;
  character = guest;
  interactee.SetParent(this);
  interactee.SetLocalPosition(kOnThePlatform);
  // The bottom is set in world space, which can shift the local x as well, so x goes back to 0
  // below while the new height and depth stay.
  interactee.SetPosition(interactee.PositionAfterSettingBottom(Position().y));
  const Vec3 local = interactee.LocalPosition();
  interactee.SetLocalPosition({0, local.y, local.z});
  // A new guest starts a new visit, so the first press adds a layer instead of repainting one from
  // an earlier visit.
  rendererCreated = false;
  _state =
      interactee.id == ID::BABY_CHARACTER ? RandomClothChangerState::ToddlerID : RandomClothChangerState::CharacterID;
  return true;
}

// With two layers from earlier visits and multiTattoo on, the first press adds a third and later
// presses repaint that third one. With it off, the first press wipes the two and leaves one.
void RandomFaceTattooMachine::ApplyRandomTattoo() {
  if (_state == RandomClothChangerState::Empty || !character || tattoos.empty()) return;
  characters::FaceTattooHandler* face = character->faceTattooHandler.Get();
  if (!face) return;
  if (rendererCreated) {
    face->ModifyLastTatto(Random().Pick(tattoos));
    return;
  }
  if (!multiTattoo) face->ClearAllTattoo();
  face->AddNewTattoo(Random().Pick(tattoos));
  rendererCreated = true;
}

void RandomFaceTattooMachine::ClearTattoos() {
  if (_state == RandomClothChangerState::Empty || !character || !character->faceTattooHandler) return;
  character->faceTattooHandler->ClearAllTattoo();
}

void RandomFaceTattooMachine::OnChildRemoved(IEntity& removed) {
  // The reference to the guest is kept after they leave, which is why both buttons test the state
  // before they use it.
  if (character == &removed) _state = RandomClothChangerState::Empty;
  IObject::OnChildRemoved(removed);
}

// The changing cabin

void IOChangingRoom::Init() {
  id = ID::CHANGING_ROOM;
  if (surface) {
    surface->OnCharacterAttached.Add(this, [this](IObject& visitor) { Start(ApplyWearables(visitor)); });
  }
  if (poofEffect) poofEffect->Stop();
}

// State 0 is shut and anything else is open. The door's update is run by hand here, so the new
// state is applied before the sound starts.
void IOChangingRoom::ShowDoor(int state) const {
  if (!door) return;
  door->currentState = state;
  door->UpdateState();
  door->IUpdate();
  if (state == 0) {
    door->PlayDoorCloseSound();
  } else {
    door->PlayDoorOpenSound();
  }
}

Routine IOChangingRoom::ApplyWearables(Ref<IObject> visitor) {
  ShowDoor(0);
  visitor->ToggleAllColliders(false);
  if (door) door->ToggleAllColliders(false);
  // Either wait can outlive the visitor or the door, so both are tested again afterwards. The door
  // opens 0.5 + 1 = 1.5 seconds after it shut.
  co_await Seconds(kShutTime);
  if (poofEffect) poofEffect->Play();
  // A baby has none of these slots, so it is not dressed, like anything else that steps in.
  if (const Ref<CharacterBehaviour> dressed = visitor.As<CharacterBehaviour>();
      dressed && dressed->id == ID::CHARACTER && dressed->wearablesData) {
    ApplyAccessories(bodyWear, *dressed);
    if (dressed) ApplyAccessories(headWear, *dressed);
    if (dressed) ApplyAccessories(eyeWear, *dressed);
  }
  co_await Seconds(kDressTime);
  if (door) door->ToggleAllColliders(true);
  if (visitor) visitor->ToggleAllColliders(true);
  ShowDoor(1);
}

template <class Wear>
void IOChangingRoom::ApplyAccessories(const std::vector<Template<Wear>>& list, CharacterBehaviour& dressed) {
  if (list.empty()) return;
  Wear& item = Spawn(Random().Pick(list), Position());
  characters::WearablesData& slots = *dressed.wearablesData;
  Ref<IOSimple> worn;
  // The old piece has to be read before the new one is handed over, since that changes what the
  // slot holds.
  if constexpr (std::is_same_v<Wear, characters::HeadWear>) worn = slots.headWearHandler.current;
  if constexpr (std::is_same_v<Wear, characters::EyeWear>) worn = slots.eyeWearHandler.current;
  if constexpr (std::is_same_v<Wear, characters::BodyWear>) worn = slots.bodyWearHandler.current;
  // A slot may hold something of another class; it then counts as empty, and that thing is not
  // moved or destroyed here.
  if (worn && !worn.template As<Wear>()) worn = nullptr;

  // What the character does not take would only pile up where it was made.
  if (!dressed.OnHandleInteractee(item)) {
    item.GetNode().Destroy();
    return;
  }
  if (!worn || worn.Get() == &static_cast<IOSimple&>(item)) return;
  if (surface) worn->SetParent(surface);
  // A piece made from this list is destroyed once replaced, or repeated visits would litter the
  // floor. A hat brought in from elsewhere matches no template here and stays on the floor for its
  // owner.
  const bool isTheCabins =
      std::ranges::any_of(list, [&](const Template<Wear>& each) { return each.Guid() == worn->templateGuid; });
  if (isTheCabins) worn->GetNode().Destroy();
}

}  // namespace lumo::care_home
