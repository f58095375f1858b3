/*
 * Brings water to the beds in two separate ways. In the first, a wrench held on a leaking main
 * asks for one mending step after another, and the last step starts the ground sprinklers, which
 * then follow their own valves. In the second, a hose end plugged into a tap passes the valve's
 * state on to the hose's free end, which waters the beds it is carried over. Both keep their beds
 * in a Sprinkler list that is emptied when the water is turned off.
 */
#include "objects/food_garden/garden/Irrigation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/entities/IOSimpleTap.h"
#include "core/entities/Overlaps.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::garden {

using namespace core;

LUMO_DEFINE(GroundSprinkler);
LUMO_DEFINE(IOPipeLine);
LUMO_DEFINE(IOWrench);
LUMO_DEFINE(IOPipe);
LUMO_DEFINE(IOPipeConnector);

void GroundSprinkler::Init() {
  isStatic = true;
  if (tap) tap->OnTapped.Add(this, [this] { OnValve(); });
  sprinkler = Sprinkler();
  if (sprinkleEffect) sprinkleEffect->Stop();
}

void GroundSprinkler::IUpdate() {  // NOLINT(bugprone-virtual-near-miss)
  IObject::IUpdate();
  if (isON) sprinkler.Watering();
}

// Taps do nothing until the pipe line is mended. The beds are looked up once, at turning on, and
// forgotten at turning off, so a bed that comes under the spray in between is not watered until
// the valve is turned again.
void GroundSprinkler::OnValve() {
  if (!isFixed || !tap) return;
  isON = tap->currentState == 1;
  if (isON) {
    AddGrowingField();
    if (sprinkleEffect) sprinkleEffect->Play();
  } else {
    sprinkler.ClearFieldList();
    if (sprinkleEffect) sprinkleEffect->Stop();
  }
}

void GroundSprinkler::AddGrowingField() {
  if (!areaCollider || !iSystem) return;
  std::vector<Ref<Collider>> found = CollidersTouching(*areaCollider);
  // The limit counts colliders before they are sorted out, so ones that belong to no field use it
  // up too.
  if (found.size() > kMaxFound) found.resize(kMaxFound);
  for (const Ref<Collider>& collider : found) {
    if (!collider) continue;
    const Ref<IEntity> entity = iSystem->GetIEntityByInstanceId(collider->Id());
    if (!entity) continue;
    if (const Ref<IGrowingField> field = entity->As<IGrowingField>()) sprinkler.AddField(field);
  }
}

// The valve is set on without being shown so: it still looks shut, and its next tap turns the water off.
void GroundSprinkler::Startsprinkler(bool isPipeFixed) {
  // Must be set before OnValve is called, which returns at once while it is false.
  isFixed = isPipeFixed;
  if (tap) tap->currentState = 1;
  OnValve();
}

void IOPipeLine::Init() {
  id = ID::WATER_PIPE;
  isStatic = true;
  pipeFixAnimator = Get<Animator>();
  if (pipeFixAnimator) pipeFixAnimator->Play("anim0");
  // The full rate is kept because every mending step takes away an equal share of it, not of what
  // is left.
  if (waterParticles) initialEmittedParticles = waterParticles->rate;
}

void IOPipeLine::FixPipeLine() {
  if (index < std::ssize(pipeSprites) && !fixing) Restart(fixing, Fix());
}

// Relies on FixPipeLine for an index within the sprites. The new picture shows at the start of the
// step and the index moves on before the wait, so a mended line is known by the index and an idle
// handle together, as IsFixed tests.
Routine IOPipeLine::Fix() {
  if (pipe) pipe->sprite = pipeSprites[index];
  ++index;
  DecreaseEmissionRate();
  co_await Seconds(kStepTime);
  if (index == std::ssize(pipeSprites)) {
    if (waterParticles) {
      waterParticles->rate = 0;
      waterParticles->Stop();
    }
    if (pipeFixAnimator) pipeFixAnimator->Play("anim1");
    Start(StartWater());
  }
}

void IOPipeLine::DecreaseEmissionRate() {
  if (!waterParticles || pipeSprites.empty()) return;
  // With four sprites and a starting rate of 20, the steps leave 15, 10, 5 and 0. The lower bound
  // keeps rounding from taking the rate below zero.
  waterParticles->rate = std::max(0.0F, waterParticles->rate - initialEmittedParticles / std::ssize(pipeSprites));
}

Routine IOPipeLine::StartWater() {
  for (const Ref<GroundSprinkler>& sprinkler : waterSprinkler) {
    if (sprinkler) sprinkler->Startsprinkler(true);
  }
  co_await NextFrame();
}

void IOWrench::Init() {
  IOSimple::Init();
  id = ID::WRENCH;
  onReleaseFilter.AddInteractors({ID::WATER_PIPE});
  animator = Get<Animator>();
}

bool IOWrench::OnHoverEnter(IEntity& interactor) {
  rotationTime = 0;
  if (interactor.As<IOPipeLine>()) {
    if (animator) animator->Play("anim1");
    return true;
  }
  return IOSimple::OnHoverEnter(interactor);
}

bool IOWrench::OnHover(IEntity& interactor) {
  const Ref<IOPipeLine> line = interactor.As<IOPipeLine>();
  if (!line) return true;
  // Counted once a frame, however often it is asked.
  if (FrameCount() == lastFrame) return true;
  lastFrame = FrameCount();
  rotationTime += kFrameTime;
  // The first step thus comes after a full second of contact. Time beyond the second is dropped,
  // and a request made while the line is still busy with a step is lost, not queued.
  if (rotationTime > kStepTime) {
    line->FixPipeLine();
    rotationTime = 0;
  }
  return true;
}

void IOWrench::OnHoverExit(IEntity& interactor) {
  rotationTime = 0;
  if (animator) animator->Play("anim0");
  IOSimple::OnHoverExit(interactor);
}

void IOPipe::Init() {
  id = ID::PIPE;
  onReleaseFilter.RemoveInteractors({ID::DUSTBIN});
  onReleaseFilter.AddInteractors({ID::PIPECONNECTOR, ID::GROWABLEFIELD});
  // The rest point is both the centre of the circle the end can be pulled in and the place it
  // springs back to.
  initPos = Position();
  StopParticleEffect();
  DrawHose();
}

void IOPipe::IUpdate() {  // NOLINT(bugprone-virtual-near-miss)
  IObject::IUpdate();
  if (IsSelected()) {
    // Shorter moves keep the last tilt, as their direction is unsteady. A pull straight up gives
    // 90 - 90 = 0 degrees, one to the right 0 - 90 = -90. The end then turns a fifth of the
    // remaining angle each frame: 18 of 90 degrees in the first, 14.4 in the second.
    if (move.x * move.x + move.y * move.y > kTiltThreshold) {
      // It points up along the way it is pulled.
      tiltAngle = std::atan2(move.y, move.x) * 180 / std::numbers::pi_v<float> - 90;
    }
    const float now = GetNode().LocalAngle();
    GetNode().SetLocalAngle(now + DeltaAngle(now, tiltAngle) * kTiltBlend);
  }
  DrawHose();
}

// The hose is drawn from the plugging end, which knows the other, as a curve that hangs between the two.
void IOPipe::DrawHose() {
  if (!hose || !nextPipe) return;
  constexpr int kPoints = 12;
  const Vec2 from = Position();
  const Vec2 to = nextPipe->Position();
  // The hose hangs less the further its ends are apart. With a length of 4 and a sag of 0.6, it
  // hangs 0.6 with the ends together, 0.3 at 4 units and no less than 0.12 from 6.4 units on. The
  // inner bound avoids dividing by zero for a hose without length.
  const float slack = sag * std::max(0.2F, 1 - glm::length(to - from) / (2 * std::max(pipeLength, 0.1F)));
  std::vector<Vec2> points;
  points.reserve(kPoints + 1);
  for (int i = 0; i <= kPoints; ++i) {
    const float t = static_cast<float>(i) / kPoints;
    // The factor 4t(1 - t) is 0 at both ends and 1 halfway, so the curve meets the two ends and
    // slack is its depth in the middle.
    points.push_back(from + (to - from) * t - Vec2(0, slack * 4 * t * (1 - t)));
  }
  hose->useWorldSpace = true;
  hose->points = std::move(points);
}

void IOPipe::OnSelected() {
  IObject::OnSelected();
  // Grabbing the plugging end shuts off the water at the free end before the hose leaves the tap.
  if (isConnector) StopParticleEffect();
}

Ref<IObject> IOPipe::OnPointerUp(Vec2 worldPoint, int pointerId) {
  // A second finger lifted elsewhere must not send home an end that another one still drags.
  if (pointerId != draggingPointerId) return nullptr;
  if (restParent) GetNode().SetParent(restParent);
  MoveTo(initPos, LerpFunction::GetLerpFunction(Ease::linear, kReturnStep));
  SetLocalRotationLerped(kNoRotation);
  tiltAngle = 0;
  return IObject::OnPointerUp(worldPoint, pointerId);
}

// Let go over the tap, the plugging end is taken there; anywhere else it goes back to its rest, on its way already.
void IOPipe::OnReleased() {
  sprinkler.ClearFieldList();
  hoverInteractor = nullptr;
  if (!isConnector || !iSystem) return;
  for (const Ref<IEntity>& entity : EntitiesTouching(*this, InteracteeCollider())) {
    // A tap that is already plugged refuses, and the search goes on to the next entity.
    if (entity->As<IOPipeConnector>() && entity->OnHandleInteractee(*this)) return;
  }
}

void IOPipe::OnMoved(Vec2 moveVector) {
  IObject::OnMoved(moveVector);
  move = moveVector;
}

Vec3 IOPipe::OnPositionUpdate(Vec3 newPosition) {
  const Vec2 away = Vec2(newPosition) - Vec2(initPos);
  const float distance = glm::length(away);
  // Beyond its length the end stays on the circle round its rest point, in the direction of the
  // pull: with a length of 4 and rest at (0, 0), a pull to (6, 8) gives (2.4, 3.2). The test for
  // more than zero avoids a division by zero when the length is 0.
  if (distance >= pipeLength && distance > 0) {
    newPosition = Vec3(Vec2(initPos) + away / distance * pipeLength, initPos.z);
  }
  return IObject::OnPositionUpdate(newPosition);
}

bool IOPipe::OnHoverEnter(IEntity& interactor) {
  if (Waters()) {
    const Ref<IGrowingField> field = interactor.As<IGrowingField>();
    // A bed whose plant is ready is not taken into the list, and the base class handles the hover
    // instead.
    if (field && !field->IsPlantReady()) {
      sprinkler.AddField(field);
      return true;
    }
  }
  return IObject::OnHoverEnter(interactor);
}

bool IOPipe::OnHover(IEntity& interactor) {
  if (!Waters()) return IObject::OnHover(interactor);
  sprinkler.Watering();
  return true;
}

void IOPipe::OnHoverExit(IEntity& interactor) {
  if (const Ref<IGrowingField> field = interactor.As<IGrowingField>()) sprinkler.RemoveField(field);
  IObject::OnHoverExit(interactor);
}

// The free end returns itself. So does a plugging end without a partner, but turning that one on
// waters nothing, since Waters() rejects connectors.
IOPipe& IOPipe::FreeEnd() {
  IOPipe* end = this;
  // A hose of two ends: the walk goes no further than there are ends.
  for (int steps = 0; end->isConnector && end->nextPipe && steps < 2; ++steps) end = &*end->nextPipe;
  return *end;
}

void IOPipe::PlayParticleEffect() {
  IOPipe& end = FreeEnd();
  end.isOn = true;
  if (end.particleEffect) end.particleEffect->Play();
}

void IOPipe::StopParticleEffect() {
  IOPipe& end = FreeEnd();
  end.isOn = false;
  end.sprinkler.ClearFieldList();
  if (end.particleEffect) end.particleEffect->Stop();
}

void IOPipeConnector::Init() {
  id = ID::PIPECONNECTOR;
  isStatic = true;
}

bool IOPipeConnector::OnHandleInteractee(IObject& interactee) {
  const Ref<IOPipe> end = interactee.As<IOPipe>();
  if (!end || !end->IsConnector() || plugged) return false;
  end->SetParent(this);
  end->MoveTo(connectPoint ? connectPoint->Position() : Position());
  plugged = true;
  if (simpleTap) {
    // Removing first leaves a single subscription however often the hose is plugged in.
    // UpdateState comes last, so that anything the tap reports from it already reaches
    // ActionOnTap.
    simpleTap->OnTapped.Remove(this);
    simpleTap->OnTapped.Add(this, [this] { ActionOnTap(); });
  }
  if (animatedTransform) animatedTransform->SetActive(false);
  if (simpleTap) simpleTap->UpdateState();
  return true;
}

// States other than 0 and 1 leave the water as it is.
void IOPipeConnector::ActionOnTap() {
  if (!pipe || !simpleTap) return;
  if (simpleTap->currentState == 1) pipe->PlayParticleEffect();
  if (simpleTap->currentState == 0) pipe->StopParticleEffect();
}

void IOPipeConnector::OnChildRemoved(IEntity& child) {
  IObject::OnChildRemoved(child);
  // Only a hose end leaving frees the tap; other children may come and go. Without the
  // subscription, the valve no longer drives a hose that has been pulled out.
  if (!child.As<IOPipe>()) return;
  plugged = false;
  if (animatedTransform) animatedTransform->SetActive(true);
  if (simpleTap) simpleTap->OnTapped.Remove(this);
}

}  // namespace lumo::garden
