#include "objects/care_home/playground_pool/IOSwimmingPool.h"

#include <algorithm>
#include <cmath>

#include "characters/CharacterBehaviour.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"

namespace lumo::care_home {

using namespace core;

namespace {

constexpr float kBobShare = 0.05F;          // of the height of the newest floater
constexpr float kInFrontOfTheBasin = 0.5F;  // nearer than the pool, for what it sets down

}  // namespace

LUMO_DEFINE(IOSwimmingPool);

void IOSwimmingPool::Init() {
  id = ID::SWIMMINGPOOL;
  halfPoolWidth = Width() * 0.5F;
  swimmers.clear();
}

bool IOSwimmingPool::OnHandleInteractee(IObject& interactee) {
  if (Left() > interactee.Left() || Right() < interactee.Right()) return false;
  if (interactee.id == ID::CHARACTER && disableLegs) ShowLegs(interactee, false);
  interactee.SetParent(this);
  amplitude = kBobShare * interactee.Height();
  const Vec3 local = interactee.LocalPosition();
  LerpFunction settle = LerpFunction::GetLerpFunction(Ease::linear, 1);
  const Ref<IOSwimmingPool> pool = this;
  settle.OnFinish = [pool](IObject& floater) {
    if (pool && floater.parent == pool) pool->StartBobbing(floater);
  };
  interactee.MoveToLocal({local.x, 0, local.z}, settle);
  return true;
}

bool IOSwimmingPool::OnObstructInteractee(IObject& interactee) {
  Vec3 onTheFloor = interactee.PositionAfterSettingBottom(Bottom());
  onTheFloor.z = Position().z - kInFrontOfTheBasin;
  interactee.MoveTo(onTheFloor);
  return true;
}

void IOSwimmingPool::OnChildRemoved(IEntity& child) {
  IObject::OnChildRemoved(child);
  if (child.id == ID::CHARACTER && disableLegs) ShowLegs(child, true);
  Forget(child);
}

bool IOSwimmingPool::IsFloating(const IObject& floater) const {
  return std::ranges::any_of(swimmers, [&](const auto& each) { return each.first.Get() == &floater; });
}

void IOSwimmingPool::StartBobbing(IObject& floater) {
  Forget(floater);
  swimmers.emplace_back(floater, Start(Bob(floater)));
}

Routine IOSwimmingPool::Bob(Ref<IObject> floater) {
  const float x = floater->LocalPosition().x;
  const float buoyancy = halfPoolWidth > 0 ? std::max(0.0F, 1 - std::abs(x) / halfPoolWidth) : 0;
  // A floater may be opened or eaten where it lies; then there is nothing left to bob.
  for (float t = 0; floater && floater->parent.Get() == this; t += kFrameTime) {
    // The water line crosses each floater where it is drawn to: a bather at the waist, a toy at its foot.
    const float y = localY - floater->waterHeightOffset + std::sin(t) * amplitude * buoyancy;
    floater->SetLocalPosition({x, y, localZ});
    co_await NextFrame();
  }
  std::erase_if(swimmers, [&](const auto& each) { return !each.first || each.first == floater; });
}

void IOSwimmingPool::ShowLegs(IEntity& bather, bool shown) const {
  if (const Ref<characters::CharacterBehaviour> character = bather.As<characters::CharacterBehaviour>()) {
    character->ToggleLegs(shown, shown);
  }
}

void IOSwimmingPool::Forget(const IEntity& floater) {
  std::erase_if(swimmers, [&](auto& each) {
    if (each.first && each.first.Get() != &floater) return false;
    each.second.Stop();
    return true;
  });
}

}  // namespace lumo::care_home
