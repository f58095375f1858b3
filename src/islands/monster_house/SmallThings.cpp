/*
 * Gives a set of small household things their behaviour, from a table front and a sliding window
 * to soap, a fire, a lidded basket and a spawner. They share no state with one another: each
 * builds on the handlers of its base class and adds its own step. The window and the fire run
 * timed routines, which a later tap can overtake, so each has its own way to drop or ignore the
 * outdated one.
 */
#include "islands/monster_house/SmallThings.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "objects/library/doors/DoorParts.h"

namespace lumo::islands {

using core::IEntity;
using core::IObject;
using core::LerpFunction;
namespace ID = core::ID;

LUMO_DEFINE(IETable);
LUMO_DEFINE(IOWindowLerp);
LUMO_DEFINE(IOSoap);
LUMO_DEFINE(IOFire);
LUMO_DEFINE(IOTissue);
LUMO_DEFINE(IOSpray);
LUMO_DEFINE(IOCutlery);
LUMO_DEFINE(IOMonsterBasket);
LUMO_DEFINE(IOObjectSpawner);

// ---- The table front

bool IETable::OnHandleInteractee(IObject& interactee) {
  const float foot = interactee.Bottom();
  // Both ends are excluded: with the origin at 0, tableHalf 1 and Bottom() -1, a foot at 0.5 is
  // taken, while one at 1 or at -1 is refused.
  if (foot >= Position().y + tableHalf || foot <= Bottom()) return false;
  Vec3 target = interactee.PositionAfterSettingBottom(Bottom());
  target.z = Position().z - depth;
  interactee.MoveTo(target, LerpFunction::GetGroundHitFunction());
  return true;
}

// ---- The sliding window

void IOWindowLerp::Init() {
  isStatic = true;
  id = ID::EMPTY;
}

// Back from a save, the panel is where it was left, and its slots open or shut with it, at once.
void IOWindowLerp::OnRestored() {
  // A slide still running would overwrite the position set below.
  movingRoutine.Stop();
  if (window) window->SetLocalPosition(isShowing ? to : from);
  SetSlots(isShowing);
}

bool IOWindowLerp::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  isShowing = !isShowing;
  movingRoutine.Stop();
  // The slide starts from where the panel is now, so a tap halfway turns it round without a jump.
  // It takes the same time however short the way left is.
  const Vec3 now = window ? window->LocalPosition() : Vec3(0);
  if (isShowing) {
    PlaySound(slideup_sound);
    movingRoutine = Start(MoveTo(now, to));
  } else {
    PlaySound(slidedown_sound);
    movingRoutine = Start(BackTo(from, now));
  }
  return true;
}

Routine IOWindowLerp::MoveTo(Vec3 from, Vec3 to) { return Slide(from, to, true); }

// The destination comes first here, the other way round from MoveTo.
Routine IOWindowLerp::BackTo(Vec3 to, Vec3 from) { return Slide(from, to, false); }

Routine IOWindowLerp::Slide(Vec3 start, Vec3 end, bool opening) {
  if (anim) anim->Play("anim1");
  // Shut, or on the way to it, nothing behind it may be reached.
  if (!opening && !Slots.empty()) ToggleSlot(false);
  // At half of the way each second, the slide lasts about two seconds.
  for (float progress = 0; progress <= 1; progress += kSpeed * kFrameTime) {
    if (window) window->SetLocalPosition(start + (end - start) * progress);
    co_await NextFrame();
  }
  // The steps need not add up to exactly 1, so the end is set outright.
  if (window) window->SetLocalPosition(end);
  co_await Seconds(1);
  if (anim) anim->Play("anim0");
  // The slots open about four seconds after the tap: two for the slide, one for the wait above and
  // one in ToggleSlot. A tap before this line stops the routine, and the slots are never opened.
  if (opening && !Slots.empty()) ToggleSlot(true);
}

void IOWindowLerp::ToggleSlot(bool enable) {
  // A switch still waiting is dropped, so the last request wins: shutting the window right after
  // it opened cancels the opening of its slots.
  for (RoutineHandle& pending : slotSwitches) pending.Stop();
  slotSwitches.clear();
  slotSwitches.push_back(After(kSlotsAfter, [this, enable] { SetSlots(enable); }));
}

void IOWindowLerp::SetSlots(bool enable) const {
  for (const Ref<Node>& slot : Slots) {
    if (slot) library::SetReachable(*slot, enable);
  }
}

// ---- Soap

void IOSoap::Init() {
  IOSimple::Init();
  id = ID::SOAP;
  onReleaseFilter.AddInteractors({ID::CHARACTER, ID::PET});
}

bool IOSoap::OnHoverEnter(IEntity& interactor) {
  if (interactor.id != ID::CHARACTER) return IOSimple::OnHoverEnter(interactor);
  interactorInstance = interactor.As<IObject>();
  // A particle system already under the character is used again, so coming back with the soap does
  // not add another.
  foamInstance = interactor.GetNode().GetInChildren<ParticleSystem>(Search::All);
  if (!foamInstance && foamParticle) {
    foamInstance = &foamParticle.Instantiate(
        {.parent = interactor.GetNode(), .position = interactor.Position(), .rotation = kNoRotation});
  }
  return true;
}

bool IOSoap::OnHover(IEntity& interactor) {
  // Set again at each hover, because OnHoverExit clears it whichever thing was left.
  if (interactor.id == ID::CHARACTER) spawnFoam = true;
  return IOSimple::OnHover(interactor);
}

void IOSoap::OnHoverExit(IEntity& interactor) {
  spawnFoam = false;
  IOSimple::OnHoverExit(interactor);
}

void IOSoap::OnMoved(Vec2 moveVector) {
  IOSimple::OnMoved(moveVector);
  // Squares are summed, so the size of the steps counts: one move of 1 adds 1, but ten moves of
  // 0.1 add only 0.1 together.
  distance += glm::dot(moveVector, moveVector);
  // Movement away from a character adds up too, so the first puff may come as soon as the soap is
  // over one.
  if (distance >= spawnDistance && spawnFoam) {
    distance = 0;
    SpawnFoam(Position());
  }
}

void IOSoap::SpawnFoam(Vec3 spawnPosition) {
  if (!interactorInstance || !foamInstance) return;
  // The soap's own position must lie within the character's bounds; overlapping them with an edge
  // is not enough.
  const Rect box = interactorInstance->Bounds();
  if (spawnPosition.x < box.min.x || spawnPosition.x > box.max.x || spawnPosition.y < box.min.y ||
      spawnPosition.y > box.max.y) {
    return;
  }
  foamInstance->EmitAt(Vec2(spawnPosition));
}

// ---- Tissue, spray and cutlery

void IOTissue::Init() {
  IOSimple::Init();
  id = ID::TISSUE_PAPER;
  onReleaseFilter.AddInteractors({ID::DUSTBIN});
}

bool IOTissue::OnDump() {
  DestroySceneObject();
  return true;
}

void IOSpray::Init() {
  IOSimpleTap::Init();
  spray = GetNode().GetInChildren<ParticleSystem>(Search::All);
}

// The pick-up sound doubles as the moment to puff. Without a particle system there is no sound
// either.
void IOSpray::PlayPickSound() {
  if (!spray) return;
  spray->Play();
  PlaySound(perfume);
}

bool IOFire::OnTap(Vec2 worldPoint, int pointerId) {
  IOSimpleTap::OnTap(worldPoint, pointerId);
  // Read after the base tap, which moves the state on; state 1 is the flare.
  if (currentState == 1) IObject::Start(SetActiveAfter(delay));
  return true;
}

// A flare saved as it burned burns out again after the visit starts, rather than for good.
void IOFire::OnRestored() {
  IOSimpleTap::OnRestored();
  if (currentState == 1) IObject::Start(SetActiveAfter(delay));
}

Routine IOFire::SetActiveAfter(float seconds) {
  // Numbers this flare. If the fire is tapped round to a second flare while the first still waits,
  // the first wakes with 1 against a count of 2 and leaves the second its full time.
  const int flare = ++flares;
  co_await Seconds(seconds);
  // Tapped on to the small fire meanwhile, the fire keeps that; only the last flare burns out, when its time is up.
  if (flare != flares || currentState != 1 || currentState >= std::ssize(States) || !States[currentState]) co_return;
  // Only the node is hidden. currentState stays 1, so the next tap goes on from the flare.
  States[currentState]->SetActive(false);
}

Ref<IObject> IOCutlery::OnPointerDown(Vec2 worldPoint, int pointerId) {
  // Already held, it is tilted already: another finger must not add a further 60 degrees.
  if (IsSelected()) return IOSimple::OnPointerDown(worldPoint, pointerId);
  const Ref<IObject> taker = IOSimple::OnPointerDown(worldPoint, pointerId);
  // The base may hand back another taker or none, and then the piece stays straight.
  if (taker.Get() == this && draggingPointerId == pointerId) {
    GetNode().SetLocalRotation(GetNode().LocalRotation() * RotationZ(kTilt));
  }
  return taker;
}

Ref<IObject> IOCutlery::OnPointerUp(Vec2 worldPoint, int pointerId) {
  // Only the finger that tilted it sets it straight again.
  if (pointerId == draggingPointerId) GetNode().SetLocalRotation(GetNode().LocalRotation() * RotationZ(-kTilt));
  return IOSimple::OnPointerUp(worldPoint, pointerId);
}

// ---- The basket with a lid

void IOMonsterBasket::Init() {
  IOBasket::Init();
  animator = Get<Animator>();
  const auto box = [this](std::string_view name) -> Ref<Collider> {
    const Ref<Node> found = GetNode().Find(name);
    return found ? found->Get<Collider>() : nullptr;
  };
  openBasketCollider = box("OpenBasketCollider");
  closeBasketCollider = box("CloseBasketCollider");
  // The basket starts shut, to match flag: it has the closed shape to touch, and its main collider
  // is off so that it takes nothing.
  if (closeBasketCollider) TouchCollider().CopyFrom(*closeBasketCollider);
  MainCollider().SetEnabled(false);
}

void IOMonsterBasket::OnSlotRestored(const SlotInfo& slot, IObject& thing) {
  IOBasket::OnSlotRestored(slot, thing);
  // A thing put back into its slot follows the lid, or it could be touched through a shut one.
  thing.TouchCollider().SetEnabled(flag);
  thing.MainCollider().SetEnabled(flag);
}

bool IOMonsterBasket::OnTap(Vec2 worldPoint, int pointerId) {
  IObject::OnTap(worldPoint, pointerId);
  flag = !flag;
  BasketLidAnim(flag);
  return true;
}

void IOMonsterBasket::BasketLidAnim(bool open) {
  if (!animator) return;
  PlaySound(open ? basketOpenSound : basketCloseSound);
  animator->Play(open ? "OpenBasket" : "CloseBasket");
  // If the shape is missing, the touch box stays as it was.
  if (const Ref<Collider>& shape = open ? openBasketCollider : closeBasketCollider) TouchCollider().CopyFrom(*shape);
  MainCollider().SetEnabled(open);
  CheckChildrenColliders(open);
}

void IOMonsterBasket::CheckChildrenColliders(bool enable) const {
  for (const Ref<IObject>& thing : Child) {
    if (!thing) continue;
    thing->TouchCollider().SetEnabled(enable);
    thing->MainCollider().SetEnabled(enable);
  }
}

// ---- The object spawner

void IOObjectSpawner::Init() {
  isStatic = true;
  id = ID::OBJECT_SPAWNER;
}

bool IOObjectSpawner::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // With nothing to spawn, the tap still counts as handled.
  if (!spawnObject || !spawnObject.Get()) return true;
  IObject& made = Spawn(spawnObject, Position());
  made.SetParent(this);
  // Zero in the spawner's own space, so the new thing sits on its origin whatever parenting did to
  // its position.
  made.SetLocalPosition(Vec3(0));
  if (!made.iSystem) made.SetISystem();
  return true;
}

}  // namespace lumo::islands
