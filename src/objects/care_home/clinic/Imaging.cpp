/*
 * Runs the clinic's scanning furniture: a sliding X-ray head, a standing scanner that prints, a
 * board for pinning, a skeleton stand and a sonography probe. Pointer and hover callbacks drive
 * the head and the probe, which swap picture nodes as they pass over a character. The standing
 * scanner runs on a routine instead: taking in a character starts it and that character's leaving
 * cancels it, so OnHandleInteractee and OnChildRemoved must stay a matching pair. Rest places are
 * kept in the holder's space or read again when needed, because the furniture can be moved after
 * Init.
 */
#include "objects/care_home/clinic/Imaging.h"

#include "characters/CharacterBehaviour.h"
#include "characters/variants/Babies.h"
#include "characters/wear/NeckWear.h"
#include "core/TransformExtension.h"
#include "core/entities/IEBed.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "objects/library/photos/IOPhoto.h"

namespace lumo::clinic {

using namespace core;
using characters::CharacterBehaviour;

namespace {

// How fast the standing scanner travels, as shares of its way per frame, and how long each leg lasts.
constexpr float kDownStep = 0.5F * kFrameTime;
constexpr float kUpStep = 0.75F * kFrameTime;
constexpr float kHomeStep = 1 * kFrameTime;
constexpr float kDownTime = 2.5F;  // seconds
constexpr float kUpTime = 2.3F;
constexpr float kHomeTime = 1;

// Three times the way per second, so the probe is home in about a third of a second from any
// distance.
constexpr float kProbeHomeStep = 3 * kFrameTime;

// Holds x and y inside the box and leaves z alone, so depth sorting is not disturbed. With bounds
// from 0 to 4 in x, 5 becomes 4. Without a box the position passes unchanged.
Vec3 Clamped(Vec3 position, const Ref<Collider>& box) {
  if (!box) return position;
  const Rect bounds = box->ShapeBounds();
  return {glm::clamp(Vec2(position), bounds.min, bounds.max), position.z};
}

bool IsCharacterKind(int kind) {
  return kind == ID::CHARACTER || kind == ID::BABY_CHARACTER || kind == ID::NEW_BORN_BABY_CHARACTER;
}

}  // namespace

LUMO_DEFINE(XRayRotator);
LUMO_DEFINE(StandingXrayPrint);
LUMO_DEFINE(Xrayboard);
LUMO_DEFINE(Xray_Print);
LUMO_DEFINE(IEStandingSurface);
LUMO_DEFINE(SonographMachine);

// The X-ray table's head

void XRayRotator::Init() {
  id = ID::SLEEPING_XRAY;
  onReleaseFilter.AddInteractors({ID::DELETE, ID::GROUND, ID::WALL, ID::GROUNDSURFACE, ID::CHARACTER_HAND,
                                  ID::BOUNDARIES, ID::DUSTBIN, ID::TRASH});
  // Toddlers and new-borns lie on the table too, and show the child's bones.
  onReleaseFilter.AddInteractors({ID::CHARACTER, ID::BABY_CHARACTER, ID::NEW_BORN_BABY_CHARACTER});
  if (reference) referencePos = reference->Position().x;
  ShowScreen();
  audioS = GetNode().Add<AudioSource>();
  rail = GetNode().Parent();
}

void XRayRotator::ShowScreen() const {
  Show(movement, false);
  Show(screen, true);
}

bool XRayRotator::IsShowingBones() const { return movement && movement->IsActiveSelf(); }

// Goes back to the resting screen first, so that meeting anything but a character, or a character
// while the table is empty, also clears bones left from before.
bool XRayRotator::OnHoverEnter(IEntity& interactor) {
  ShowScreen();
  if (!IsCharacterKind(interactor.id) || !xraybed || !xraybed->IsCharacterPresent()) return false;
  Show(screen, false);
  Show(movement, true);
  // A child can also carry the plain CHARACTER id, so the behaviour class is asked as well as the
  // id.
  const bool isChild = interactor.id != ID::CHARACTER || interactor.As<characters::BabyCharacterBehaviour>() ||
                       interactor.As<characters::NewBornBabyBehaviour>();
  Show(adultImage, !isChild);
  Show(childImage, isChild);
  return true;
}

Ref<IObject> XRayRotator::OnPointerDown(Vec2 worldPoint, int pointerId) {
  // Asked before the base call takes the pointer, so a second finger on a head already held does
  // not start the animation and sound again.
  if (!IsSelected() && xraybed && xraybed->IsCharacterPresent()) {
    if (animator) animator->Play("ON");
    PlaySound();
  }
  return IOSimple::OnPointerDown(worldPoint, pointerId);
}

Ref<IObject> XRayRotator::OnPointerUp(Vec2 worldPoint, int pointerId) {
  // Only the finger that drags the head ends the scan; another one lifting changes nothing here.
  if (pointerId == draggingPointerId) {
    if (xraybed && xraybed->IsCharacterPresent()) ShowScreen();
    if (animator) animator->Play("OFF");
    StopSound();
  }
  return IOSimple::OnPointerUp(worldPoint, pointerId);
}

Vec3 XRayRotator::OnPositionUpdate(Vec3 newPosition) {
  const Vec3 clamped = Clamped(newPosition, area);
  // Read where the furniture now stands: it is set up before the room puts it in its place.
  if (reference) referencePos = reference->Position().x;
  // The bones mirror the head about the reference: with the reference at 3 and the head at 5, diff
  // is 2 and the bones stand at 1. That makes them seem to pass under the head.
  diff = Position().x - referencePos;
  if (movement) {
    const Vec3 at = movement->Position();
    movement->SetPosition({referencePos - diff, at.y, at.z});
  }
  // The head's own z is kept, whatever depth the drag asks for.
  return IOSimple::OnPositionUpdate({clamped.x, clamped.y, Position().z});
}

// It stays on its rail where it was let go: nothing takes it off the table.
void XRayRotator::OnReleased() {
  if (rail && GetNode().Parent() != rail.Get()) GetNode().SetParent(rail);
  hoverInteractor = nullptr;
}

void XRayRotator::PlaySound() const {
  if (!audioS) return;
  audioS->Stop();
  scanSound.PlayOn(*audioS);
}

void XRayRotator::StopSound() const {
  if (audioS) audioS->Stop();
}

// The standing X-ray

void StandingXrayPrint::Init() {
  id = ID::XRAY;
  onReleaseFilter.AddInteractors({ID::CHARACTER});
  onReleaseFilter.RemoveInteractors({ID::CHARACTER_HAND});
  // Kept in the holder's space, so that the rest place follows the machine when the room moves it.
  if (scannerMachine) initLocal = scannerMachine->GetNode().LocalPosition();
  audioS = GetNode().Add<AudioSource>();
}

bool StandingXrayPrint::OnHandleInteractee(IObject& interactee) {
  // One at a time: while somebody stands inside, the next one is declined. The scan is not
  // repeated for the same person until they leave and come back.
  if (child || interactee.id != ID::CHARACTER) return false;
  // Parent first, because the place to stand is given in this machine's space.
  interactee.SetParent(this);
  interactee.MoveToLocal(standingpos ? standingpos->LocalPosition() : Vec3(0, 0, -0.1F));
  child = interactee;
  Restart(scanning, ComeDown());
  PlayStartSound();
  return true;
}

void StandingXrayPrint::OnChildRemoved(IEntity& removed) {
  IObject::OnChildRemoved(removed);
  // Other things may be removed from here too, and must not break off a scan.
  if (&removed != child.Get()) return;
  child = nullptr;
  PlayStopSound();
  // Leaving before the routine has run out means that no picture is printed.
  scanning.Stop();
  StopAllRoutines();
  if (scannerMachine) {
    // The scanner's glide runs on the scanner itself, so stopping the routines here would not hold
    // it. It has to stop before it is put back, or it would travel on from its rest place.
    scannerMachine->StopAllRoutines();
    scannerMachine->SetPosition(ScannerHome());
  }
}

// Worked out at each call from the holder's present place; without a holder or a scanner it falls
// back to the machine's own position.
Vec3 StandingXrayPrint::ScannerHome() const {
  const Ref<Node> holder = scannerMachine ? scannerMachine->GetNode().Parent() : nullptr;
  return holder ? holder->ToWorld(initLocal) : Position();
}

Routine StandingXrayPrint::ComeDown() {
  const Vec3 initPos = ScannerHome();
  // Without an area the range shrinks to the rest place: the scanner stays put, but the waits
  // still pass and the picture still comes.
  const Rect range = area ? area->ShapeBounds() : Rect{Vec2(initPos), Vec2(initPos)};
  const Ref<IObject> scanner = scannerMachine;
  if (scanner)
    scanner->MoveTo({initPos.x, range.min.y, initPos.z}, LerpFunction::GetLerpFunction(Ease::linear, kDownStep));
  // The routine goes by the clock and does not ask whether the scanner has arrived.
  co_await Seconds(kDownTime);
  if (scanner)
    scanner->MoveTo({initPos.x, range.max.y, initPos.z}, LerpFunction::GetLerpFunction(Ease::linear, kUpStep));
  co_await Seconds(kUpTime);
  if (scanner) scanner->MoveTo(initPos, LerpFunction::GetLerpFunction(Ease::linear, kHomeStep));
  co_await Seconds(kHomeTime);
  PrintOut();
}

void StandingXrayPrint::PrintOut() const {
  // With no templates there is nothing to choose from, and the index below would be out of bounds.
  if (paper.empty()) return;
  const Template<IOSimple>& chosen = paper[Random().Range(0, static_cast<int>(paper.size()))];
  const Vec3 at = printRefPoint ? printRefPoint->Position() : Position();
  // What it prints is the child's, and the room keeps it wherever it is left.
  IOSimple& print = Spawn(chosen, at);
  print.GetNode().SetRotation(Quat(1, 0, 0, 0));
  print.PlaySound("printer");
  print.OnReleased();  // it drops into the tray below, or to the floor
}

void StandingXrayPrint::PlayStartSound() const {
  if (!audioS) return;
  audioS->Stop();
  scanSound.PlayOn(*audioS);
}

void StandingXrayPrint::PlayStopSound() const {
  if (audioS) audioS->Stop();
}

// The light board

void Xrayboard::Init() {
  IOBasket::Init();
  id = ID::XRAYBOARD;
  onReleaseFilter.AddInteractors({ID::XRAYPRINT, ID::SIMPLE, ID::NECKWEAR});
}

bool Xrayboard::OnHandleInteractee(IObject& interactee) {
  // The release filter lets in SIMPLE things, which is wider than what may be pinned, so the kind
  // is checked again here.
  const bool pinnable =
      interactee.id == ID::XRAYPRINT || interactee.As<library::IOPhoto>() || interactee.As<characters::NeckWear>();
  // The slot is tested before it is asked what it holds, and a full board declines.
  if (!pinnable || !slot || !HeldObjects(slot).empty()) return false;
  Pin(interactee);
  interactee.MoveTo(PinnedPlace(interactee));
  return true;
}

// A restored thing is set straight in its place, while a dropped one glides there; both go through
// Pin, so they end up held alike.
void Xrayboard::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) {
  Pin(thing);
  thing.SetPosition(PinnedPlace(thing));
}

// The middle of what is pinned lies on the middle of the board.
Vec3 Xrayboard::PinnedPlace(const IObject& thing) const {
  // The pivot need not be the middle of the collider. With the pivot at (2, 1) and the middle at
  // (2, 3) the offset is (0, -2), so on a board at (10, 5) the pivot goes to (10, 3) and the
  // middle lands on the board's. Needs the slot, which gives the depth.
  const Vec2 middle = thing.MainCollider().Bounds().Center();
  const Vec2 fromMiddle = Vec2(thing.Position()) - middle;
  return {Vec2(Position()) + fromMiddle, slot->Position().z};
}

// Its holder is the board, so that the board's record alone keeps it, and keeps it once.
void Xrayboard::Pin(IObject& thing) {
  thing.SetParent(this, slot);
  if (std::ranges::find(Child, Ref<IObject>(thing)) == Child.end()) Child.emplace_back(thing);
}

// A print

void Xray_Print::Init() {
  id = ID::XRAYPRINT;
  onReleaseFilter.AddInteractors({ID::XRAYBOARD, ID::DELETE, ID::GROUND, ID::WALL, ID::GROUNDSURFACE,
                                  ID::CHARACTER_HAND, ID::BOUNDARIES, ID::DUSTBIN, ID::TRASH});
}

// The skeleton stand

bool IEStandingSurface::OnHandleInteractee(IObject& interactee) {
  // Only a character stands here; anything else is left for what lies behind.
  const Ref<CharacterBehaviour> standing = interactee.As<CharacterBehaviour>();
  if (!standing) return false;
  // The base may still refuse, so the character is remembered only after it has accepted.
  if (!SmokeChamber::OnHandleInteractee(interactee)) return false;
  character = standing;
  return true;
}

void IEStandingSurface::OnChildRemoved(IEntity& child) {
  SmokeChamber::OnChildRemoved(child);
  if (skeletonAnimator) skeletonAnimator->Play("Idle");
  // Needs the remembered character, which is why it is forgotten last.
  if (character && character->animator) character->animator->Play("Idle");
  character = nullptr;
}

// The sonography probe

void SonographMachine::Init() {
  id = ID::SONOGRAPH;
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({ID::CHARACTER});
  initPos = Position();
  holder = GetNode().Parent();
  homeLocal = GetNode().LocalPosition();
  ShowIdle();
}

void SonographMachine::ShowIdle() const {
  Show(idleState, true);
  Show(pregnantState, false);
  Show(normalState, false);
}

void SonographMachine::IUpdate() {
  if (IsSelected()) {
    // The hover callbacks only set flags, and the picture changes here, while the probe is held. A
    // frame without a hover clears isSet, which lets the next character be shown.
    if (!isHovering) {
      isSet = false;
      character = nullptr;
      ShowIdle();
    } else if (!isSet && character) {
      // Chosen once per hover, not at each frame.
      isSet = true;
      SetState(character->isPregnant);
    }
  }
  IObject::IUpdate();
}

void SonographMachine::SetState(bool i) const {
  Show(idleState, false);
  Show(pregnantState, i);
  Show(normalState, !i);
}

bool SonographMachine::OnHoverEnter(IEntity& interactor) {
  isHovering = interactor.id == ID::CHARACTER;
  if (isHovering) character = interactor.As<CharacterBehaviour>();
  return isHovering;
}

bool SonographMachine::OnHover(IEntity& interactor) {
  if (interactor.id != ID::CHARACTER) return false;
  isHovering = true;
  return true;
}

void SonographMachine::OnHoverExit(IEntity& /*interactor*/) { isHovering = false; }

Vec3 SonographMachine::OnPositionUpdate(Vec3 newPosition) {
  // The limits hold only for the hand: the glide home must be free to leave the moving area.
  return IObject::OnPositionUpdate(IsSelected() ? Clamped(newPosition, movingArea) : newPosition);
}

Ref<IObject> SonographMachine::OnPointerUp(Vec2 worldPoint, int pointerId) {
  if (pointerId == draggingPointerId) isHovering = false;
  return IObject::OnPointerUp(worldPoint, pointerId);
}

// It glides back into its holder, whatever it was let go over.
void SonographMachine::OnReleased() {
  hoverInteractor = nullptr;
  // Copied for the callback, which runs after this method has returned.
  const Ref<Node> home = holder;
  const Vec3 local = homeLocal;
  // The goal in world space is fixed at release. On arrival the probe is hung in its holder again
  // and given its exact local place, so it sits right even if the holder moved meanwhile. Without
  // a holder it goes to where it stood at Init.
  MoveTo(home ? home->ToWorld(local) : initPos, {.step = kProbeHomeStep, .OnFinish = [home, local](IObject& probe) {
                                                   if (!home) return;
                                                   probe.GetNode().SetParent(home);
                                                   probe.SetLocalPosition(local);
                                                 }});
}

}  // namespace lumo::clinic
