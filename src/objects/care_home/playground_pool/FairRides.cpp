/*
 * Drives the fair's rides: a ferris wheel with its car, a slide, a skateboard and a sign that
 * changes its picture. The wheel turns in one of two ways: by itself once somebody is seated, or
 * by a finger, whose last movement leaves a force that dies away. Touching the wheel clears the
 * car's changeControl, and the next seating sets it again. The slide takes a rider in two steps, a
 * glide to the top and then a carrier copied for that rider, which is destroyed once a removal
 * finds it empty.
 */
#include "objects/care_home/playground_pool/FairRides.h"

#include <algorithm>
#include <cmath>

#include "characters/CharacterBehaviour.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/scene/Template.h"
#include "engine/system/Clock.h"
#include "engine/system/Random.h"
#include "objects/library/movers/EscalatorChildObject.h"

namespace lumo::care_home {

using namespace core;

namespace {

constexpr float kFlickGain = 800;   // degrees a second for each square unit of the last finger step
constexpr float kHubReach = 0.3F;   // nearer the hub than this, a finger turns nothing
constexpr float kClimbStep = 0.1F;  // of the way to the top of the slide, each frame
constexpr float kBelowBoard = 1;    // how far below the board's bottom a rider may stand and still be taken
constexpr float kRiderDepth = -1;

}  // namespace

LUMO_DEFINE(Ferrychair);
LUMO_DEFINE(RotatingWheel);
LUMO_DEFINE(IESlideOnTrack);
LUMO_DEFINE(IOSkateBoard);
LUMO_DEFINE(Sliding_Posture);
LUMO_DEFINE(RotatingChair);

// The ferris wheel's car

void Ferrychair::Init() {
  IOChair::Init();
  for (Sound& sound : soundsOnChildAttached) sound = SoundManager::GetAudioKey(sound, "");
}

void Ferrychair::OnChildAttached(IEntity& attached) {
  IOChair::OnChildAttached(attached);
  characterPlacedOnChair = true;
  changeControl = true;
  if (!soundsOnChildAttached.empty()) PlaySound(Random().Pick(soundsOnChildAttached));
}

void Ferrychair::OnChildRemoved(IEntity& removed) {
  IOChair::OnChildRemoved(removed);
  characterPlacedOnChair = ISChild();
}

// The wheel

void RotatingWheel::Init() {
  isStatic = true;
  // The finger is measured from this point, which is read once: the wheel must stay where it stood
  // at Init.
  refPosition = Vec2(Position());
  // A car that comes back with the wheel turned hangs straight all the same.
  KeepCarUpright();
}

void RotatingWheel::OnRestored() {
  GetNode().SetLocalAngle(turned);
  KeepCarUpright();
}

float RotatingWheel::Angle() const { return GetNode().LocalAngle(); }

float RotatingWheel::TurnBetween(Vec2 from, Vec2 to) {
  // So close to the hub, a tiny movement would count as a huge angle.
  if (glm::length(from) < kHubReach || glm::length(to) < kHubReach) return 0;
  // Cross and dot products give the signed angle, counter-clockwise above 0: from (1, 0) to (0, 1)
  // they are 1 and 0, which makes 90 degrees.
  const float cross = from.x * to.y - from.y * to.x;
  return glm::degrees(std::atan2(cross, glm::dot(from, to)));
}

void RotatingWheel::TurnBy(float degrees) {
  GetNode().SetLocalAngle(Angle() + degrees);
  KeepCarUpright();
}

void RotatingWheel::KeepCarUpright() const {
  // The car gets the opposite of the wheel's turn: at 30 degrees it is set to -30, and the two
  // cancel for a car hanging under the wheel.
  if (chair) chair->GetNode().SetLocalRotation(glm::inverse(GetNode().LocalRotation()));
}

Ref<IObject> RotatingWheel::OnPointerDown(Vec2 worldPoint, int pointerId) {
  isDragging = true;
  startPosition = worldPoint - refPosition;
  if (chair) chair->changeControl = false;
  return IObject::OnPointerDown(worldPoint, pointerId);
}

Ref<IObject> RotatingWheel::OnPointerDrag(Vec2 worldPoint, int pointerId) {
  if (pointerId == draggingPointerId) {
    endPosition = worldPoint - refPosition;
    TurnBy(TurnBetween(startPosition, endPosition));
    // Each drag turns the wheel by its own step only, and the release measures just the last step.
    startPosition = endPosition;
  }
  return IObject::OnPointerDrag(worldPoint, pointerId);
}

Ref<IObject> RotatingWheel::OnPointerUp(Vec2 worldPoint, int pointerId) {
  if (pointerId == draggingPointerId) {
    endPosition = worldPoint - refPosition;
    const Vec2 direction = endPosition - startPosition;
    // A finger lifted where it stood keeps the way the wheel was going.
    const float turn = TurnBetween(startPosition, endPosition);
    if (turn > 0) dir = 1;
    if (turn < 0) dir = -1;
    // The strength grows with the square of the last step and adds to what is left of earlier
    // flicks: 0.1 units add 0.01 * 800 = 8 degrees a second, 0.3 units add 72, up to kMaxForce.
    force = std::min(force + glm::dot(direction, direction) * kFlickGain, kMaxForce);
    isDragging = false;
  }
  return IObject::OnPointerUp(worldPoint, pointerId);
}

void RotatingWheel::IUpdate() {
  IObject::IUpdate();
  if (chair && chair->changeControl && chair->characterPlacedOnChair) {
    Rotate();
  } else if (!isDragging) {
    AddForceRotation();
  }
}

void RotatingWheel::Rotate() { TurnBy(-kOwnSpeed * kFrameTime); }

void RotatingWheel::AddForceRotation() {
  if (force <= kStillForce) return;
  TurnBy(force * kFrameTime * static_cast<float>(dir));
  // Loses the same share each frame, so the wheel slows smoothly: a little over a third of the
  // force is left after a second. At kStillForce or below it stops turning.
  force -= force * kFrameTime;
}

// The slide

void IESlideOnTrack::Init() {
  id = ID::SLIDE;
  animatingParentList.clear();
  onReleaseFilter.AddInteractors({ID::CHARACTER, ID::BABY_CHARACTER});
  soundKey = SoundManager::GetAudioKey(soundKey, "");
  if (animatingParentOG) animatingParentOG->SetActive(false);
}

bool IESlideOnTrack::OnHandleInteractee(IObject& interactee) {
  if (!interactee.Get<characters::CharacterBehaviour>() || !spawnPosition) return false;
  interactee.SetParent(this, spawnPosition);
  // The finish callback holds a Ref to the slide and tests it, because the glide may outlast the
  // slide.
  interactee.MoveTo(spawnPosition->Position(), {.step = kClimbStep, .OnFinish = [slide = Ref(this)](IObject& rider) {
                                                  if (slide) slide->OnCharacterPlaced(rider);
                                                }});
  PlaySound(soundKey);
  return true;
}

void IESlideOnTrack::OnCharacterPlaced(IObject& character) {
  // A rider taken off the slide during the glide is no longer within it and gets no carrier.
  if (!animatingParentOG || !character.GetNode().IsWithin(GetNode())) return;
  Node& carrier = Instantiate(*animatingParentOG, {.parent = spawnPosition, .active = true});
  if (const Ref<library::EscalatorChildObject> ride = carrier.Get<library::EscalatorChildObject>()) {
    ride->ch = character.Get<characters::CharacterBehaviour>();
    ride->slide = this;
  }
  carrier.SetLocalPosition(Vec3(0));
  animatingParentList.emplace_back(carrier);
  character.SetParent(this, carrier);
}

void IESlideOnTrack::OnChildRemoved(IEntity& child) {
  if (const Ref<IObject> rider = child.As<IObject>()) {
    // Takes off whatever turn and size the ride gave the rider.
    rider->GetNode().SetRotation(kNoRotation);
    rider->SetLocalScale(Vec3(1));
  }
  DestroyEmptyAnimations();
}

void IESlideOnTrack::DestroyEmptyAnimations() {
  std::erase_if(animatingParentList, [this](const Ref<Node>& carrier) {
    if (!carrier) return true;
    if (!HeldObjects(carrier).empty()) return false;
    carrier->Destroy();
    return true;
  });
}

// The skateboard

void IOSkateBoard::Init() {
  IOSimple::Init();
  id = ID::SKATEBOARD;
  onReleaseFilter.RemoveInteractors({ID::CHARACTER_HAND});
}

bool IOSkateBoard::OnHandleInteractee(IObject& interactee) {
  if (interactee.id != ID::CHARACTER || child || interactee.Bottom() <= Bottom() - kBelowBoard) {
    return IObject::OnHandleInteractee(interactee);
  }
  const Vec2 deck = MainCollider().Bounds().Center();
  const Vec3 here = interactee.Position();
  // Keeps the distance from feet to position, so that the feet land on the deck's centre: a rider
  // at y = 3 with its bottom at 1 goes to 2.5 over a centre at 0.5.
  const Vec3 target(deck.x, deck.y + (here.y - interactee.Bottom()), here.z);
  Vec3 local = GetNode().ToLocal(target) - Vec3(restPoint.x, restPoint.y, 0);
  // Chosen so that local.z and restPoint.z add up to kRiderDepth.
  local.z = kRiderDepth - restPoint.z;
  interactee.SetParent(this);
  interactee.MoveToLocal(local);
  child = interactee;
  return true;
}

void IOSkateBoard::OnChildRemoved(IEntity& removed) {
  if (child == &removed) child = nullptr;
  IOSimple::OnChildRemoved(removed);
}

// The sign of postures

int Sliding_Posture::Shown() const {
  for (size_t i = 0; i < postures.size(); ++i) {
    if (postures[i] && postures[i]->IsActiveSelf()) return static_cast<int>(i);
  }
  return -1;
}

void Sliding_Posture::IUpdate() {
  IObject::IUpdate();
  timer += kFrameTime;
  if (timer > timespace) {
    ChangePosture();
    timer = 0;
  }
}

void Sliding_Posture::ChangePosture() {
  if (postures.empty()) return;
  for (const Ref<Node>& posture : postures) {
    if (posture) posture->SetActive(false);
  }
  if (postures[j]) postures[j]->SetActive(true);
  // Here j is the posture to show next, not the one on show; with three postures it runs 0, 1, 2
  // and back to 0.
  j = (j + 1) % static_cast<int>(postures.size());
}

}  // namespace lumo::care_home
