/*
 * Turns what a character meets into posture and clothing. Setup gathers the body parts, handlers
 * and state manager, and from then on posture changes go through that manager to the state
 * objects, which choose the animation and touch shape. Being picked up makes the character stand,
 * and being dropped on a seat, bed, slide or trampoline picks the next posture. Items dropped on
 * it are offered to the accessory handlers first and to the clothing slots second. The bed it lies
 * in is remembered here, because the sleeping state reads it to choose a side.
 */
#include "characters/CharacterBehaviour.h"

#include "characters/CharacterState.h"
#include "characters/CharacterWeirdBehaviour.h"
#include "characters/Contacts.h"
#include "characters/accessories/IEBodyAccessoryHandler.h"
#include "characters/accessories/IOAccessory.h"
#include "characters/parts/CharacterHand.h"
#include "characters/parts/FollowEye.h"
#include "characters/selector/AnimationSelector.h"
#include "characters/skin/CharacterHair.h"
#include "characters/skin/FaceTattooHandler.h"
#include "characters/wardrobe/WearableAssets.h"
#include "characters/wear/EyeWear.h"
#include "characters/wear/FootWear.h"
#include "characters/wear/Garment.h"
#include "characters/wear/HeadWear.h"
#include "characters/wear/NeckWear.h"
#include "core/TransformExtension.h"
#include "core/entities/IEBed.h"
#include "core/surfaces/LetFall.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::characters {

using core::Show;

namespace {

constexpr float kStepThatHidesSelector = 0.1F;
// Steps no longer than this leave the lean to decay, so a trembling finger does not swing the body
// about.
constexpr float kLeastSwimStep = 0.05F;
constexpr float kTiltDecay = 0.1F;   // a frame
constexpr float kTiltFollow = 0.2F;  // a frame

}  // namespace

LUMO_DEFINE(CharacterBehaviour);

void CharacterBehaviour::OnCreate() {
  PaletteObject::OnCreate();
  ApplyLook();
}

// The order matters: StandAfresh needs both the animator and the state manager, and InitParts
// comes last because it hands the saved records to parts that must be set up by then.
void CharacterBehaviour::Init() {
  ApplyLook();
  InitKind();
  // An animator assigned beforehand is kept; otherwise the character must have a child named
  // "Rig".
  if (!animator) animator = GetNode().Find("Rig")->Get<Animator>();
  weirdBehaviour = GetNode().GetOrAdd<CharacterWeirdBehaviour>();
  weirdBehaviour->Init(*this);
  stateManager = GetNode().GetOrAdd<core::StateManager>();
  stateManager->Init();
  StandAfresh();
  if (WearablesData_Base* slots = Wearables()) slots->UpdateHandlers(*this);
  InitParts();
}

void CharacterBehaviour::InitKind() {
  id = ID::CHARACTER;
  onReleaseFilter.Reset();
  // clang-format off
  onReleaseFilter.AddInteractors({
      ID::CHARACTER_PALETTE, ID::WALL, ID::GROUND, ID::CHAIR, ID::BED, ID::TRAMPOLINE, ID::SLIDE, ID::BOUNDARIES,
      ID::CHARACTER_SCAN_MACHINE, ID::COUNTER_SURFACE, ID::FOUR_LEGGED_BACKSEAT, ID::CHARACTER_SPAWNER, ID::GAP,
      ID::PORTAL, ID::TRASH, ID::LUGGAGECARRIER, ID::XRAY, ID::CLOTHESCHANGER, ID::DOORSENSOR, ID::BULB, ID::SPATUB,
      ID::BATHROOM, ID::SWIMMINGPOOL, ID::GROUNDSURFACE, ID::PLAYAREA, ID::TENNIS_COURT, ID::FLOATING, ID::UFO,
      ID::HEALTHMACHINE, ID::MINI_GATE, ID::RANDOM_FACE_TATTOO_MACHINE, ID::STANDING, ID::SKATEBOARD,
      ID::CONVEYOR_BELT});
  // clang-format on
}

void CharacterBehaviour::InitParts() {
  const Node& root = GetNode();
  parts = root.GetAllInChildren<CharacterPart>(Search::All);
  accessoryHandlers = root.GetAllInChildren<IEBodyAccessoryHandler>(Search::All);
  faceTattooHandler = root.GetInChildren<FaceTattooHandler>(Search::All);
  characterHair = root.GetInChildren<CharacterHair>(Search::All);
  if (characterHair) characterHair->Set_Character(*this);
  for (const Ref<FollowEye>& eye : root.GetAllInChildren<FollowEye>(Search::All)) eye->SetISystem(iSystem);

  // ReInitialize goes before RestoreParts, so that a part's restored record is not undone by its
  // own setup.
  for (const Ref<CharacterPart>& part : parts) part->ReInitialize(*this);
  RestoreParts();
}

void CharacterBehaviour::OnRegistered() {
  PaletteObject::OnRegistered();
  // Registration may come before Init, when there is no state manager yet and the list of parts is
  // still empty; both lines then do nothing.
  if (stateManager) StandAfresh();
  for (const Ref<CharacterPart>& part : parts) part->ReInitialize(*this);
}

void CharacterBehaviour::StandAfresh() {
  // Clearing the state first makes the change to STAND start from no state, even if the character
  // was already standing.
  stateManager->currentState = nullptr;
  ChangeStateTo(CharacterState::STAND);
  animator->SetFloat("offset", Random().Value());  // so that a crowd does not breathe in step
}

void CharacterBehaviour::IUpdate() {
  PaletteObject::IUpdate();
  for (const Ref<CharacterPart>& part : parts) part->IEUpdate();
  if (iSystem->IsUnderwaterScene) LeanIntoSwim();
}

// The target lean follows the latest step and decays towards upright, while the node follows the
// target more slowly. A step along +y asks for 0 degrees, one along +x for -90. Starting upright,
// the first frame of the latter eases the target to -81 and turns the node a fifth of the way, to
// about -16 degrees.
void CharacterBehaviour::LeanIntoSwim() {
  if (IsSelected() && glm::length(move) > kLeastSwimStep) {
    tiltRotation = RotationZ(Degrees(std::atan2(-move.x, move.y)));
  }
  tiltRotation = Slerp(tiltRotation, kNoRotation, kTiltDecay);
  GetNode().SetLocalRotation(Slerp(GetNode().LocalRotation(), tiltRotation, kTiltFollow));
}

void CharacterBehaviour::SetParent(const Ref<IEntity>& holder, const Ref<Node>& slot) {
  // Any holder other than the bed, including none, ends the stay in it. A later sleep or save
  // would otherwise still refer to the old bed.
  if (currentBed != holder) currentBed = nullptr;
  PaletteObject::SetParent(holder, slot);
}

void CharacterBehaviour::OnSelected() {
  PaletteObject::OnSelected();
  // Whatever the posture was, a lifted character stands, so a drop that sets no posture leaves it
  // standing.
  ChangeStateTo(CharacterState::STAND);
}

void CharacterBehaviour::OnMoved(Vec2 moveVector) {
  PaletteObject::OnMoved(moveVector);
  move = moveVector;
  if (move.x > kStepThatHidesSelector || move.y > kStepThatHidesSelector) AnimationSelector::HideUI();
}

bool CharacterBehaviour::OnHoverEnter(IEntity& interactor) {
  const Ref<ICharacterSensor> sensor = interactor.As<ICharacterSensor>();
  if (sensor) sensor->OnCharacterEnter(*this);
  // A sensor counts as handled, and the base class is then not asked. OnHoverExit differs: it
  // tells the sensor and calls the base class as well.
  return sensor || PaletteObject::OnHoverEnter(interactor);
}

void CharacterBehaviour::OnHoverExit(IEntity& interactor) {
  if (const Ref<ICharacterSensor> sensor = interactor.As<ICharacterSensor>()) sensor->OnCharacterExit(*this);
  PaletteObject::OnHoverExit(interactor);
}

bool CharacterBehaviour::OnHandleInteractor(IEntity& interactor) {
  // The base class decides first whether the drop is accepted; a refusal leaves the posture alone.
  if (!PaletteObject::OnHandleInteractor(interactor)) return false;
  if (const Ref<core::IEBed> bed = interactor.As<core::IEBed>()) {
    StateForBed(*bed);
  } else if (interactor.id == ID::CHAIR || interactor.id == ID::FOUR_LEGGED_BACKSEAT) {
    // Ends a special animation and gives the hands back before the character sits down.
    CurrentState()->OnReset();
    ChangeStateTo(CharacterState::SIT);
  } else if (interactor.id == ID::SLIDE) {
    const Ref<ISlide> slide = interactor.As<ISlide>();
    // A slide without the ISlide interface seats the character; one that has it is asked.
    if (!slide || slide->SeatsRider()) ChangeStateTo(CharacterState::SIT);
  } else if (interactor.id == ID::TRAMPOLINE) {
    ChangeStateTo(CharacterState::TRAMPOLINE);
  }
  return true;
}

bool CharacterBehaviour::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // Outside play mode the tap is left unhandled, so no animation window opens there.
  if (!iSystem->IsPlayMode()) return false;
  CurrentState()->OnTap();
  return true;
}

// False means that the body has not put the item on, which is also the answer when an accessory
// handler took it. The search stops at the first handler that accepts, so an item goes to one of
// them at most.
bool CharacterBehaviour::OnHandleInteractee(IObject& interactee) {
  if (inPalette) return false;
  // An accessory then belongs to its handler, not to the body.
  const auto takes = [&](const Ref<IEBodyAccessoryHandler>& handler) {
    return handler->OnHandleInteractee(interactee);
  };
  if (std::ranges::any_of(accessoryHandlers, takes)) return false;

  const Ref<core::IOSimple> item = interactee.As<core::IOSimple>();
  // Stays null for an item that is not an IOSimple, for a character without slots, and when no
  // slot suits the item.
  WearableHandler* slot = item && Wearables() ? Wearables()->SlotFor(*item) : nullptr;
  if (!slot || !slot->Apply(*item)) return false;
  // Reached only once the slot has accepted the item, so refused glasses start no effect.
  if (const Ref<EyeWear> glasses = item.As<EyeWear>()) glasses->Start3DGoggleEffect();
  return true;
}

bool CharacterBehaviour::OnObstructInteractee(IObject& interactee) {
  const bool passes = interactee.As<IOWristAccessory>() || interactee.id == ID::TOYCAR ||
                      interactee.id == ID::DASHINGCAR || interactee.id == ID::HAIRMACHINE;
  // In water nothing is obstructed, and the exempt kinds pass anywhere; the base class judges the
  // rest.
  return !isInsideWater && !passes && PaletteObject::OnObstructInteractee(interactee);
}

void CharacterBehaviour::OnChildRemoved(IEntity& child) {
  // Lets the slots forget an item that was taken away by something other than themselves.
  if (WearablesData_Base* slots = Wearables()) slots->OnRemoveExternally(child);
}

void CharacterBehaviour::PushOff(IObject& item) {
  item.SetParent(nullptr);
  // The scale is local to the parent, so it is reset after detaching; the item must not keep the
  // size it was worn at.
  item.SetLocalScale(Vec3(1));
  // A seated or swimming character has no feet on the floor to drop it at.
  if (!OnObstructInteractee(item)) core::LetFall(item);
}

void CharacterBehaviour::HandleHeadwearExtras(const std::vector<CharacterExtraDecor>& decors) const {
  if (!headwearExtrasParent) return;
  for (const CharacterExtraDecor& decor : decors) {
    decor.extraToSpawn.Instantiate({.parent = headwearExtrasParent}).SetLocalPosition(decor.localPosition);
  }
}

void CharacterBehaviour::RemoveHeadwearExtras() const {
  if (!headwearExtrasParent) return;
  // Clears out all children without telling them apart, so anything else placed under this node
  // would be lost with the hat.
  for (const Ref<Node>& extra : headwearExtrasParent->Children()) {
    extra->SetActive(false);
    extra->Destroy();
  }
}

std::vector<std::string> CharacterBehaviour::GetStates() const {
  // CharacterState branches on these same names; a new posture needs handling there as well.
  return {CharacterState::STAND, CharacterState::SIT, CharacterState::SLEEP, CharacterState::TRAMPOLINE};
}

Ref<CharacterState> CharacterBehaviour::CurrentState() const {
  // Null before Init, so code that can run on a copy not yet set up must test the result, as
  // GetSceneStateData does.
  return stateManager ? stateManager->currentState.As<CharacterState>() : nullptr;
}

void CharacterBehaviour::ChangeStateTo(std::string_view state) { stateManager->SetState(state); }

void CharacterBehaviour::StateForBed(core::IEBed& bed) {
  // The bed must be known before the state changes: entering SLEEP reads its orientation, and
  // without a bed it would pick "sleep-left".
  currentBed = bed;
  ChangeStateTo(CharacterState::SLEEP);
}

void CharacterBehaviour::SimulateInteractionWith(IEntity& interactor) {
  // Selecting first brings the character back to standing, as a real pick-up would. The result of
  // the drop is not reported, so a caller has to look at the parent to learn whether it worked.
  OnSelected();
  OnHandleInteractor(interactor);
}

void CharacterBehaviour::ToggleHands(bool toggleLeft, bool toggleRight) const {
  Show(leftHand, toggleLeft);
  Show(rightHand, toggleRight);
}

void CharacterBehaviour::ToggleLegs(bool toggleLeft, bool toggleRight) const {
  Show(leftLeg, toggleLeft);
  Show(rightLeg, toggleRight);
}

std::vector<Ref<CharacterHand>> CharacterBehaviour::Hands() const {
  // Collected anew from the parts on each call, and therefore empty until InitParts has run.
  std::vector<Ref<CharacterHand>> hands;
  for (const Ref<CharacterPart>& part : parts) {
    if (const Ref<CharacterHand> hand = part.As<CharacterHand>()) hands.push_back(hand);
  }
  return hands;
}

}  // namespace lumo::characters
