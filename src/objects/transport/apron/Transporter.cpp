#include "objects/transport/apron/Transporter.h"

#include <cmath>

#include "core/sound/SoundManager.h"
#include "core/surfaces/IEMainGround.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "objects/library/containers/IOBasket.h"

namespace lumo::apron {

using namespace core;

LUMO_DEFINE(IOTransportProvider);
LUMO_DEFINE(IOTrolley);
LUMO_DEFINE(Trolley_New);
LUMO_DEFINE(AP2_IOBag);
LUMO_DEFINE(AP2_IOSimple);
LUMO_DEFINE(IEAirplaneShelf);

namespace {

constexpr float kArrivedWithin = 0.1F;
constexpr float kDegreesPerUnit = 57.29578F;
constexpr int kLargestSeed = 9999;
constexpr std::string_view kLoad = "Load";
constexpr float kLeftBelow = 1.6F;  // below its foot, in front of it

}  // namespace

// The transporter

void IOTransportProvider::Init() {
  isStatic = true;
  // Its two points go with it: they are read once, where it stands as the room is built.
  if (!placed) {
    start = startPoint ? startPoint->Position() : Position();
    end = endPoint ? Vec3(endPoint->Position().x, start.y, start.z) : start;
    placed = true;
  }
  newPos = start;
  flipPosition = false;
  parked = false;
  childCount = 0;
  lastX = Position().x;
  anim = GetNode().GetInChildren<Animator>();
  MoveTrolley();
}

void IOTransportProvider::MoveTrolley() {
  parked = false;
  PlaySound(engineSound);
  MoveTo(
      newPos,
      {.function = Ease::inOutCubic, .step = moveSpeed * 0.001F, .OnFinish = [self = Ref(*this)](IObject& /*moved*/) {
         if (self) self->ChangePosition();
       }});
}

void IOTransportProvider::ChangePosition() {
  newPos = flipPosition ? start : end;
  flipPosition = !flipPosition;
  const float x = Position().x;
  if (std::abs(x - start.x) <= kArrivedWithin) Start(FillLuggage());
  if (std::abs(x - end.x) <= kArrivedWithin) {
    parked = true;
    if (anim) anim->Play("anim0");
  }
}

Node& IOTransportProvider::LoadOf(library::IOBasket& basket) {
  // Its stock lies a level below what the basket holds, so that the basket, which the room keeps, does not keep it too:
  // a new load comes at each visit.
  Node& slot = basket.slot ? *basket.slot : basket.GetNode();
  const Ref<Node> load = slot.Find(kLoad);
  return load ? *load : Node::Create(std::string(kLoad), Ref<Node>(slot));
}

void IOTransportProvider::EmptyBasket(library::IOBasket& basket) {
  for (const Ref<IObject>& left : HeldObjects(LoadOf(basket))) left->DestroySceneObject();
  // What the child put in it is left at the stop, on the floor below the basket, where the child can reach it.
  const float fromStop = end.x - Position().x;
  for (const Ref<IObject>& held : std::exchange(basket.Child, {})) {
    if (!held) continue;
    held->SetParent(nullptr);
    held->SetPosition(WithY(held->Position() + Vec3(fromStop, 0, 0), Bottom() - kLeftBelow));
    held->OnReleased();
  }
}

Routine IOTransportProvider::FillLuggage() {
  std::vector<Template<IObject>> shuffled = items;
  ShuffleArray(shuffled, Random().Range(1, kLargestSeed + 1));
  for (std::size_t i = 0; i < trolleys.size() && i < shuffled.size(); ++i) {
    const Ref<library::IOBasket> basket = trolleys[i];
    if (!basket) continue;
    EmptyBasket(*basket);
    // Loaded outside the room, it is not let go there: the floor would pull it in.
    Node& load = LoadOf(*basket);
    IObject& item = SpawnStock(shuffled[i], load.Position());
    item.SetParent(this, load);
    item.SetPosition(WithZ(item.PositionAfterSettingBottom(load.Position().y), load.Position().z));
    // Its place is in the basket at the stop: swallowed by the hold, say, it comes back there, not outside the room.
    item.StartPosition = item.Position() + Vec3(end.x - Position().x, 0, 0);
    ++childCount;
  }
  co_await Seconds(outsideWaitTime);
  MoveTrolley();
}

void IOTransportProvider::IUpdate() {
  IObject::IUpdate();
  const float moved = Position().x - lastX;
  lastX = Position().x;
  if (moved == 0) return;
  for (const Ref<Node>& wheel : wheels) {
    if (wheel) wheel->SetLocalRotation(wheel->LocalRotation() * RotationZ(-moved * kDegreesPerUnit));
  }
}

void IOTransportProvider::OnChildRemoved(IEntity& child) {
  IObject::OnChildRemoved(child);
  --childCount;
  // Only once it stands at its stop is it empty for good; a load taken off on its way in still counts.
  if (childCount <= 0 && parked) {
    childCount = 0;
    for (const Ref<library::IOBasket>& basket : trolleys) {
      if (basket) EmptyBasket(*basket);
    }
    if (anim) anim->Play("anim1");
    MoveTrolley();
  }
}

// The airport trolley

void IOTrolley::Init() {
  id = ID::TROLLEY;
  onReleaseFilter.AddInteractors({ID::GROUND, ID::CHARACTER, ID::GAP});
  pickSound = SoundManager::GetAudioKey(pickSound, "book impact");
  dropSound = SoundManager::GetAudioKey(dropSound, "heavy object impact sound");
  speedMultiplier.y = 0;
  floorY = Position().y;
  origZ = iSystem && iSystem->mainGround ? iSystem->mainGround->GetZOrder(Bottom()) : Position().z;
  GetNode().SetPosition(WithZ(Position(), origZ));
  leftLimitX = leftLimit ? leftLimit->Position().x : iSystem->Extent().min.x;
  rightLimitX = rightLimit ? rightLimit->Position().x : iSystem->Extent().max.x;
}

void IOTrolley::OnSelected() {
  IOSimple::OnSelected();
  GetNode().SetPosition({Position().x, floorY, origZ});
}

Vec3 IOTrolley::OnPositionUpdate(Vec3 newPosition) {
  // Pushed, it rolls along the floor only: never up or down, never lifted out of its row.
  if (draggingPointerId != EMPTY) {
    newPosition.y = floorY;
    newPosition.z = origZ;
  } else {
    floorY = newPosition.y;
  }
  newPosition.x = std::clamp(newPosition.x, std::min(leftLimitX, rightLimitX), std::max(leftLimitX, rightLimitX));
  return IOSimple::OnPositionUpdate(newPosition);
}

bool IOTrolley::OnHandleInteractee(IObject& interactee) {
  interactee.SetParent(this);
  const Vec3 target = interactee.PositionAfterSettingBottom(Bottom() + localBottom);
  interactee.MoveTo({target.x, target.y, Position().z + Random().Range(localZ - 0.2F, localZ)});
  return true;
}

// The trolley that turns

Ref<IObject> Trolley_New::OnPointerDown(Vec2 worldPoint, int pointerId) {
  oldpos.x = worldPoint.x;
  return IOSimple::OnPointerDown(worldPoint, pointerId);
}

Vec3 Trolley_New::OnPositionUpdate(Vec3 newPosition) {
  newpos = newPosition;
  if (draggingPointerId != EMPTY && newPosition.x > oldpos.x) {
    GetNode().SetLocalScale({-1, 1, 1});
    leftoriented = true;
  } else if (draggingPointerId != EMPTY && newPosition.x < oldpos.x) {
    GetNode().SetLocalScale({1, 1, 1});
    leftoriented = false;
  }
  return IOSimple::OnPositionUpdate(newPosition);
}

// The cabin bags and what goes with them

void AP2_IOBag::Init() {
  IOSimpleTap::Init();
  id = ID::BAG;
  onReleaseFilter.AddInteractors({ID::CHAIR, ID::AirplaneShelf, ID::CONVEYOR_BELT});
}

bool AP2_IOBag::OnTap(Vec2 worldPoint, int /*pointerId*/) {
  if (lastHandledBy && lastHandledBy->id == ID::AirplaneShelf && GetNode().IsWithin(lastHandledBy->GetNode())) {
    return false;
  }
  if (IsOnChild(worldPoint)) return false;
  ++currentState;
  UpdateState();
  return true;
}

bool AP2_IOBag::OnHandleInteractor(IEntity& interactor) {
  lastHandledBy = interactor;
  if (interactor.id == ID::AirplaneShelf) {
    currentState = 1;
    UpdateState();
  }
  return interactor.OnHandleInteractee(*this);
}

void AP2_IOSimple::Init() {
  IOSimple::Init();
  onReleaseFilter.AddInteractors({ID::AirplaneShelf});
}

void IEAirplaneShelf::Init() {
  isStatic = true;
  IOContainer::Init();
  id = ID::AirplaneShelf;
}

}  // namespace lumo::apron
