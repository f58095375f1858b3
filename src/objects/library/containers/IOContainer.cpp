/*
 * Takes in things that fit, stands them at the slot's height and layers them by arrival. A thing
 * that is handed over must pass Fits unless handleAnySize is set, while a restored one goes
 * straight to Take. The order of Child decides the depth of each thing.
 */
#include "objects/library/containers/IOContainer.h"

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"

namespace lumo::library {

using namespace core;

namespace {

constexpr float kStackGap = 0.0001F;  // in depth, between neighbours

}  // namespace

LUMO_DEFINE(IOContainer);

void IOContainer::Init() {
  if (isStatic) return;
  pickSound = SoundManager::GetAudioKey(pickSound, "book impact");
  dropSound = SoundManager::GetAudioKey(dropSound, "light object drop impact");
}

bool IOContainer::OnHandleInteractee(IObject& interactee) {
  if (!handleAnySize && !Fits(interactee)) return false;
  Take(interactee);
  return true;
}

bool IOContainer::Fits(const IObject& object) const {
  const Vec2 size = object.InteracteeCollider().Bounds().Size();
  if (MatchHeight && Height() * matchPercentage < size.y) return false;
  if (MatchWidth && Width() * matchPercentage < size.x) return false;
  if (MatchArea && Width() * Height() * matchPercentage < size.x * size.y) return false;
  // Half of the extra width on either side: a width of 2 at 1.2 allows 0.2 left and right, and a
  // factor of 1 allows none.
  const float overhang = Width() * (matchPercentage - 1) / 2;
  return object.Left() >= Left() - overhang && object.Right() <= Right() + overhang;
}

void IOContainer::Take(IObject& object) {
  // Read before the thing is moved; one that comes from above the top edge bounces as it lands.
  const bool fallsIn = object.Bottom() >= Top();
  object.SetParent(this, slot);
  const Vec3 standing = object.PositionAfterSettingBottom(0);
  const float shrunk = scaleAfterHandle ? HandleScaling(object) : 1;

  // The move is in the slot's space, so that the container can be carried off meanwhile.
  const Vec3 target = slot->ToLocal(WithY(standing, slot->Position().y + standing.y * shrunk));
  object.MoveToLocal(WithZ(target, 0), fallsIn ? LerpFunction{Ease::outBounce, kFrameTime} : LerpFunction());

  std::erase(Child, nullptr);
  Child.emplace_back(object);
  auto behind = static_cast<float>(Child.size());
  // Three things get depths of 0.0002, 0.0001 and 0, so the newest is in front.
  for (const Ref<IObject>& held : Child) held->SetLocalPosition(WithZ(held->LocalPosition(), --behind * kStackGap));
}

float IOContainer::HandleScaling(IObject& interactee) const {
  // The worse side decides: ratios of 1.5 and 1 give a scale of 1 / 1.5, about 0.67, on both axes.
  const Vec2 ratio = interactee.InteracteeCollider().ShapeBounds().Size() / MainCollider().ShapeBounds().Size();
  const float largest = std::max(ratio.x, ratio.y);
  if (largest <= 1) return 1;
  interactee.SetLocalScaleLerped(Vec3(1 / largest));
  return 1 / largest;
}

void IOContainer::OnChildRemoved(IEntity& child) {
  std::erase(Child, &child);
  if (const Ref<IObject> object = child.As<IObject>()) object->SetLocalScaleLerped(Vec3(1));
}

Ref<IObject> IOContainer::OnPointerDown(Vec2 worldPoint, int pointerId) {
  const auto isTouched = [&](const Ref<IObject>& held) { return held && held->IsOverlapPoint(worldPoint); };
  // A touch on a held thing is declined, so that the container is not picked up in its place.
  if (isStatic || std::ranges::any_of(Child, isTouched)) return nullptr;
  PlaySound(pickSound);
  return IObject::OnPointerDown(worldPoint, pointerId);
}

}  // namespace lumo::library
