/*
 * Runs the ward's furniture and instruments, each answering the core's calls on its own: taps,
 * moves, hovers and things let go over it. The moveable bed steps its surface up and down, while
 * the upright bed and the health machine take one occupant and undo on removal what they did on
 * arrival. The occupant is kept in child1 or child, so a removal must find that field still set.
 * The thermometers react while a character is under them, and the lamp is held inside a box.
 */
#include "objects/care_home/clinic/WardCare.h"

#include "characters/CharacterBehaviour.h"
#include "core/entities/IEBed.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "engine/ui/Text.h"
#include "objects/library/doors/IOAnimatedDoor.h"
#include "objects/library/photos/Blur.h"

namespace lumo::clinic {

using namespace core;

namespace {

constexpr float kBedStep = 0.2F;  // world units a tap

constexpr float kTuckedScale = 0.75F;
constexpr float kScaleStep = 0.05F;
constexpr float kScaleWait = 0.01F;  // seconds

constexpr float kLampDepth = -5;

constexpr int kColdest = 95;  // what the thermometer reads, from
constexpr int kHottest = 98;  // to, both included

bool IsCharacter(const IEntity& entity) { return entity.id == ID::CHARACTER; }

}  // namespace

LUMO_DEFINE(IOMoveableBed);
LUMO_DEFINE(IOVerticalBed);
LUMO_DEFINE(IOHealthMachine);
LUMO_DEFINE(IOHeartBeatMachine);
LUMO_DEFINE(IOThermometer);
LUMO_DEFINE(IOContactlessThermometer);
LUMO_DEFINE(IOCheckUPLight);
LUMO_DEFINE(EyeSectionBlur);
LUMO_DEFINE(BlurChange);

// The height-adjustable bed. It takes taps, so unlike other furniture it keeps its touch collider in play.

void IOMoveableBed::InitInPlayMode() {
  IOWrapper::InitInPlayMode();
  // Registering is tried here and again in OnRegistered, since either may come first: here the
  // system may still be missing, there the bed may not be in play mode yet.
  if (iSystem) iSystem->RegisterTouchCollider(TouchCollider(), *this);
}

void IOMoveableBed::OnRegistered() {
  IOWrapper::OnRegistered();
  if (isPlayMode) iSystem->RegisterTouchCollider(TouchCollider(), *this);
}

// In play the bed is moved as a whole, as any thing is, not by the parts a wrapper hands touches to.
// NOLINTBEGIN(bugprone-parent-virtual-call)
Ref<IObject> IOMoveableBed::OnPointerDown(Vec2 worldPoint, int pointerId) {
  return isPlayMode ? IObject::OnPointerDown(worldPoint, pointerId) : IOWrapper::OnPointerDown(worldPoint, pointerId);
}

Ref<IObject> IOMoveableBed::OnPointerDrag(Vec2 worldPoint, int pointerId) {
  return isPlayMode ? IObject::OnPointerDrag(worldPoint, pointerId) : IOWrapper::OnPointerDrag(worldPoint, pointerId);
}

Ref<IObject> IOMoveableBed::OnPointerUp(Vec2 worldPoint, int pointerId) {
  return isPlayMode ? IObject::OnPointerUp(worldPoint, pointerId) : IOWrapper::OnPointerUp(worldPoint, pointerId);
}
// NOLINTEND(bugprone-parent-virtual-call)

bool IOMoveableBed::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (!parentBedObj || !area) return true;
  Node& surface = parentBedObj->GetNode();
  const Rect range = area->ShapeBounds();
  const auto raise = [&surface](float by) { surface.SetPosition(surface.Position() + Vec3(0, by, 0)); };
  const float y = surface.Position().y;
  // A climb goes on while the surface is below the top, so the last step may end above it by less
  // than a step. In a range of 0 to 0.5 the taps give 0.2, 0.4 and 0.6, then 0.4, 0.2 and about 0.
  if (y < range.max.y && i == 0) {
    raise(kBedStep);
  } else if (y >= range.min.y && i >= 0) {
    // Above 0, i keeps the bed going down even though it is below the top again; without it the
    // surface would bounce between the last two heights.
    ++i;
    raise(-kBedStep);
    // At the bottom the count goes back to 0, so the next tap climbs.
    if (surface.Position().y <= range.min.y) i = 0;
  }
  PlaySound(i == 0 ? "switch on" : "ratchet");
  return true;
}

// The tuck-in bed

void IOVerticalBed::Init() {
  IOChair::Init();
  onReleaseFilter.AddInteractors({ID::CHARACTER});
  if (curveblanket) curveblanket->SetActive(false);
  if (blanket) blanket->SetActive(true);
}

bool IOVerticalBed::OnHandleInteractee(IObject& interactee) {
  // One sleeper at a time: child1 is checked before the chair sees the newcomer, so a refusal
  // changes nothing here.
  if (child1) {
    LogDebug("{} is taken: {} stays out", Name(), child1->Name());
    return false;
  }
  if (!IsCharacter(interactee) || !IOChair::OnHandleInteractee(interactee)) return false;
  child1 = interactee;
  if (curveblanket) curveblanket->SetActive(true);
  if (blanket) blanket->SetActive(false);
  // The legs are looked up anew for each sleeper by node name; a rig without them leaves null,
  // which ShowLegs skips.
  const Ref<Node> rig = interactee.GetNode().FindDeep("Rig");
  lftleg = rig ? rig->FindDeep("Left_Upperleg_Transform") : nullptr;
  rightleg = rig ? rig->FindDeep("Right_Upperleg_Transform") : nullptr;
  Restart(resizing, Resizing(interactee, true));
  return true;
}

void IOVerticalBed::OnChildRemoved(IEntity& removed) {
  if (!child1 || &removed != child1.Get()) return IOChair::OnChildRemoved(removed);
  // The legs come back before lftleg and rightleg are dropped below; ShowLegs could not reach them
  // afterwards.
  ShowLegs(true);
  if (curveblanket) curveblanket->SetActive(false);
  if (blanket) blanket->SetActive(true);
  const Ref<IObject> leaving = child1;
  Restart(resizing, Resizing(leaving, false));
  IOChair::OnChildRemoved(removed);
  child1 = nullptr;
  lftleg = rightleg = nullptr;
}

void IOVerticalBed::ShowLegs(bool shown) const {
  if (lftleg) lftleg->SetActive(shown);
  if (rightleg) rightleg->SetActive(shown);
}

Routine IOVerticalBed::Resizing(Ref<IObject> sleeper, bool isScaleDown) {
  const auto scale = [&sleeper](float factor) {
    if (sleeper) sleeper->GetNode().SetLocalScale(Vec3(factor));
  };
  if (isScaleDown) {
    for (float factor = 1; factor >= kTuckedScale; factor -= kScaleStep) {
      scale(factor);
      co_await Seconds(kScaleWait);
    }
    // Repeated float steps may miss the end by a hair, so the last size is set outright. The sizes
    // run 1, 0.95, 0.9 and so on to 0.75, and only then do the legs vanish.
    scale(kTuckedScale);
    ShowLegs(false);
  } else {
    for (float factor = kTuckedScale; factor <= 1; factor += kScaleStep) {
      scale(factor);
      co_await Seconds(kScaleWait);
    }
    scale(1);
  }
}

// The health machine

void IOHealthMachine::Init() {
  id = ID::HEALTHMACHINE;
  onReleaseFilter.Reset();
}

bool IOHealthMachine::OnHandleInteractee(IObject& interactee) {
  if (child) return false;
  interactee.SetParent(this);
  const Collider& body = interactee.MainCollider();
  // Lifts the visitor by the collider's offset plus a quarter of its height, times the visitor's
  // scale: an offset of 0.5 and a height of 4 at scale 0.5 give (0.5 + 1) * 0.5 = 0.75 above
  // restPoint.
  const float lift = (body.Offset().y + body.ShapeBounds().Size().y * 0.25F) * interactee.GetNode().LocalScale().y;
  interactee.MoveToLocal({restPoint.x, restPoint.y + lift, restPoint.z});
  child = interactee;
  SetDoor(1);
  PlaySound(doorOpenSound);
  for (const Ref<Node>& needle : scalePointer) {
    if (needle) needle->SetRotation(RotationZ(static_cast<float>(Random().Range(-90, 90))));
  }
  return true;
}

void IOHealthMachine::OnChildRemoved(IEntity& removed) {
  if (child && &removed == child.Get()) child = nullptr;
  SetDoor(0);
  PlaySound(doorCloseSound);
  for (const Ref<Node>& needle : scalePointer) {
    if (needle) needle->SetLocalRotation(Quat(1, 0, 0, 0));
  }
}

void IOHealthMachine::SetDoor(int state) const {
  if (!door) return;
  // The state goes in before the two calls, so both run with the new value: 1 on entering, 0 on
  // leaving.
  door->currentState = state;
  door->IUpdate();
  door->UpdateState();
}

// The heart monitor

void IOHeartBeatMachine::Init() {
  id = ID::HEARTBEAT;
  onReleaseFilter.Reset();
  animator = Get<Animator>();
}

void IOHeartBeatMachine::IUpdate() {
  if (animator) animator->Play(ieBed && ieBed->IsCharacterPresent() ? "anim1" : "anim0");
  IObject::IUpdate();
}

// The thermometers

void IOThermometer::Init() {
  IOSimple::Init();
  id = ID::THERMOMETER;
  onReleaseFilter.AddInteractors({ID::CHARACTER});
}

bool IOThermometer::OnHoverEnter(IEntity& interactor) {
  if (!IsCharacter(interactor)) return IOSimple::OnHoverEnter(interactor);
  // Range leaves out its upper bound, hence the 1 added: the reading is 95, 96, 97 or 98, drawn
  // anew at each hover.
  if (temperature) temperature->SetText(fmt::format("{} ", Random().Range(kColdest, kHottest + 1)));
  PlaySound("beep");
  return true;
}

void IOThermometer::OnHoverExit(IEntity& interactor) {
  if (IsCharacter(interactor) && temperature) temperature->SetText("0 ");
  IOSimple::OnHoverExit(interactor);
}

void IOContactlessThermometer::Init() {
  IOSimple::Init();
  id = ID::IR_THERMOMETER;
  onReleaseFilter.AddInteractors({ID::CHARACTER});
}

bool IOContactlessThermometer::OnHoverEnter(IEntity& interactor) {
  if (!IsCharacter(interactor)) return IOSimple::OnHoverEnter(interactor);
  if (const Ref<SpriteRenderer> look = Get<SpriteRenderer>()) look->sprite = secondSprite;
  PlaySound(beepSound);
  return true;
}

void IOContactlessThermometer::OnHoverExit(IEntity& interactor) {
  // Unlike the other thermometer, this one goes back to rest whoever leaves, character or not.
  if (const Ref<SpriteRenderer> look = Get<SpriteRenderer>()) look->sprite = firstSprite;
  IOSimple::OnHoverExit(interactor);
}

// The check-up lamp

void IOCheckUPLight::Init() {
  id = ID::CHECKUPLIGHT;
  onReleaseFilter.Reset();
}

Vec3 IOCheckUPLight::OnPositionUpdate(Vec3 newPosition) {
  if (restictCollid) {
    const Rect box = restictCollid->ShapeBounds();
    // Only x and y are clamped, and the depth is fixed whatever was asked for: in a box from -2 to
    // 2, a drag to x = 3 stops at 2. Without a box the position passes on unchanged.
    newPosition = Vec3(glm::clamp(Vec2(newPosition), box.min, box.max), kLampDepth);
  }
  return IObject::OnPositionUpdate(newPosition);
}

// It is part of its box again wherever it is let go, and falls nowhere.
void IOCheckUPLight::OnReleased() {
  if (lightParent) GetNode().SetParent(lightParent->GetNode());
  hoverInteractor = nullptr;
}

// The eye chart

void EyeSectionBlur::Init() {
  id = ID::XRAY;
  onReleaseFilter.AddInteractors({ID::CHARACTER});
  onReleaseFilter.RemoveInteractors({ID::CHARACTER_HAND});
}

bool EyeSectionBlur::OnHandleInteractee(IObject& interactee) {
  if (!IsCharacter(interactee)) return false;
  // Not taken as a child: the patient simply goes and stands there, on the floor.
  interactee.MoveTo(standingpos ? standingpos->Position() : interactee.Position());
  // The game starts as the patient is sent off, with no wait for the arrival, and a stand with no
  // chart still takes the patient.
  if (blur) blur->StartGame();
  return true;
}

Ref<IObject> BlurChange::OnPointerDown(Vec2 /*worldPoint*/, int pointerId) {
  if (blur) blur->ChangeFocus(value);
  PlaySound("click");
  draggingPointerId = pointerId;  // held, but never dragged
  return this;
}

}  // namespace lumo::clinic
