/*
 * Moves liquid between a bottle, a syringe and an arm by sliding liquid nodes between a full mark,
 * starts, and an empty mark, ends. Dropping the syringe on the bottle starts two routines, one
 * lowering the bottle's liquid and one raising the syringe's; the syringe holds both handles, so
 * picking it up stops both. While it is held over a hand, IUpdate starts the injection, and stops
 * it when the hand is left.
 */
#include "objects/care_home/clinic/Syringe.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Define.h"

namespace lumo::clinic {

using namespace core;

namespace {

constexpr float kCarried = -90;    // degrees: the needle points down
constexpr float kInjecting = -60;  // leaning into the arm
constexpr float kInjectRate = 0.3F;
constexpr float kFillRate = 0.1F;
// The liquid slows as it nears its mark and would hardly ever land on it, so this close counts as
// there.
constexpr float kNearMark = 0.1F;

// Covers a share of what is left, not of the whole way. From 1 unit off, a rate of 0.3 comes
// within 0.1 in about 7.7 seconds, and a rate of 0.1 in about 23.
Vec3 Toward(Vec3 from, Vec3 to, float rate) { return from + (to - from) * std::clamp(kFrameTime * rate, 0.0F, 1.0F); }

Color ColourOf(const Ref<Node>& node) {
  const Ref<Renderer> look = node ? node->GetInChildren<Renderer>(Search::All) : nullptr;
  return look ? look->color : kWhite;
}

}  // namespace

LUMO_DEFINE(IOInjection);
LUMO_DEFINE(IOSyringeBottle);

// The syringe

void IOInjection::Init() {
  IOSimple::Init();
  id = ID::INJECTION;
  onReleaseFilter.AddInteractors({ID::SYRINGEBOTTLE});
}

float IOInjection::Fill() const {
  // Equal marks would divide by zero.
  if (!liquid || starts.x == ends.x) return 0;
  // Works whichever mark has the larger x: with starts at 2 and ends at -2, liquid at 1 gives 3 /
  // 4 = 0.75.
  return std::clamp((liquid->LocalPosition().x - ends.x) / (starts.x - ends.x), 0.0F, 1.0F);
}

// Without liquid the syringe counts as both full and empty, so the loops that move the liquid end
// before they touch it.
bool IOInjection::IsFull() const { return !liquid || std::abs(liquid->LocalPosition().x - starts.x) < kNearMark; }

bool IOInjection::IsEmpty() const { return !liquid || std::abs(liquid->LocalPosition().x - ends.x) < kNearMark; }

Ref<IObject> IOInjection::OnPointerDown(Vec2 worldPoint, int pointerId) {
  // Only the first grab pulls it off the bottle, so this is asked before the base call.
  if (!IsSelected()) StopRefilling();
  return IOSimple::OnPointerDown(worldPoint, pointerId);
}

Ref<IObject> IOInjection::OnPointerUp(Vec2 worldPoint, int pointerId) {
  if (pointerId == draggingPointerId) {
    isHovering = false;
    GetNode().SetLocalRotation(Quat(1, 0, 0, 0));
  }
  return IOSimple::OnPointerUp(worldPoint, pointerId);
}

bool IOInjection::OnHoverEnter(IEntity& interactor) {
  isHovering = interactor.id == ID::CHARACTER_HAND;
  return isHovering || IOSimple::OnHoverEnter(interactor);
}

bool IOInjection::OnHover(IEntity& interactor) { return interactor.id == ID::CHARACTER_HAND; }

void IOInjection::OnHoverExit(IEntity& interactor) {
  isHovering = false;
  IOSimple::OnHoverExit(interactor);
}

void IOInjection::IUpdate() {
  if (IsSelected()) {
    if (!isHovering) {
      GetNode().SetAngle(kCarried);
      // Taken off the arm: it stops where it is, and goes on at the next one.
      if (injecting) {
        injecting.Stop();
        // Cleared so that the next arm can start a new routine, which carries on from the liquid's
        // present place.
        injecting = {};
        iSystem->Audio->Stop();
      }
    } else if (!injecting && !IsEmpty()) {
      injecting = Start(InjectingSyringe());
    }
  }
  IOSimple::IUpdate();
}

Routine IOInjection::InjectingSyringe() {
  GetNode().SetAngle(kInjecting);
  PlaySound(injectSound);
  while (!IsEmpty()) {
    liquid->SetLocalPosition(Toward(liquid->LocalPosition(), ends, kInjectRate));
    co_await NextFrame();
  }
}

// Takes over the bottle's routine, so that StopRefilling can end both sides together.
void IOInjection::StartRefilling(RoutineHandle bottleFill) {
  syringeBottle = std::move(bottleFill);
  Restart(reFilling, Refilling());
}

void IOInjection::StopRefilling() {
  reFilling.Stop();
  syringeBottle.Stop();
  reFilling = {};
  syringeBottle = {};
}

Routine IOInjection::Refilling() {
  GetNode().SetAngle(kCarried);
  while (!IsFull()) {
    liquid->SetLocalPosition(Toward(liquid->LocalPosition(), starts, kFillRate));
    co_await NextFrame();
  }
  reFilling = {};
}

// The bottle

void IOSyringeBottle::Init() {
  id = ID::SYRINGEBOTTLE;
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({ID::DELETE, ID::GROUND, ID::WALL, ID::GROUNDSURFACE, ID::CHARACTER_HAND,
                                  ID::BOUNDARIES, ID::BASKET, ID::CHAIR, ID::DUSTBIN, ID::CONVEYOR_BELT, ID::GIFTPAPER,
                                  ID::GAP, ID::TRASH, ID::LUGGAGECARRIER, ID::INJECTION});
  if (!neck) neck = GetNode();
  // The bottle starts full at each Init.
  if (liquid) liquid->SetLocalPosition(starts);
  isEmpty = false;
}

bool IOSyringeBottle::OnHandleInteractee(IObject& interactee) {
  const Ref<IOInjection> syringe = interactee.As<IOInjection>();
  if (!syringe || isEmpty) return false;
  interactee.SetParent(this, neck);
  interactee.SetLocalPosition(syringeRestPoint);
  interactee.GetNode().SetAngle(kCarried);
  // A syringe restored in the neck is only put in place; pouring there would change the saved
  // scene by itself.
  if (!iSystem->IsRestoring()) syringe->StartRefilling(Start(FillingSyringe(syringe)));
  return true;
}

Routine IOSyringeBottle::FillingSyringe(Ref<IOInjection> syringe) {
  if (const Ref<Renderer> look = syringe->liquid ? syringe->liquid->GetInChildren<Renderer>(Search::All) : nullptr) {
    look->color = ColourOf(liquid);
  }
  // The bottle goes down as the syringe comes up, both along their own length.
  while (syringe && liquid && liquid->LocalPosition().y >= ends.y + kNearMark && !syringe->IsFull()) {
    liquid->SetLocalPosition(Toward(liquid->LocalPosition(), ends, kFillRate));
    co_await NextFrame();
  }
  // If the syringe filled up first, the bottle keeps the rest and can serve again. With ends at -1
  // it counts as empty from -0.9 down.
  if (liquid && liquid->LocalPosition().y <= ends.y + kNearMark) isEmpty = true;
}

}  // namespace lumo::clinic
