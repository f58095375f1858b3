/*
 * Takes a bed through digging, planting, growing and back to plain ground. PrepareField adds up
 * contact time until the ground is open, OnHandleInteractee then accepts a plant, and
 * CultivateGrowable drives its growth. When the plant's node has gone to another parent,
 * OnChildRemoved drops it and schedules the reset. Digging and planting both depend on growable
 * and isFieldReady: a held plant blocks both.
 */
#include "objects/food_garden/garden/IEGrowableField.h"

#include "core/entities/IObject.h"
#include "core/surfaces/LetFall.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "objects/food_garden/garden/IOPlant.h"

namespace lumo::garden {

using namespace core;

namespace {
constexpr Vec3 kPlantPoint{0, 0, -1};
constexpr float kDugBounceRate = 1.25F;  // 0.8 s
}  // namespace

LUMO_DEFINE(IEGrowableField);

void IEGrowableField::Init() {
  id = ID::GROWABLEFIELD;
  fieldRenderer = Get<SpriteRenderer>();
}

bool IEGrowableField::IsPlantReady() const { return growable && growable->GrowthCompleted(); }

// Returns true only on the call that completes the digging; earlier calls just add a frame's time.
bool IEGrowableField::PrepareField() {
  if (growable || isFieldReady) return false;
  fieldReadyTime += kFrameTime;
  if (fieldReadyTime < kDiggingTime) return false;
  isFieldReady = true;
  ShowGround(cultivated);
  Restart(bounce, ScaleRoutine(&GetNode(), Vec3(0.5F), Vec3(1), kDugBounceRate, Ease::linear));
  return true;
}

bool IEGrowableField::OnHandleInteractee(IObject& interactee) {
  if (growable || !isFieldReady) return false;
  const Ref<IOPlant> plant = interactee.As<IOPlant>();
  if (interactee.id != ID::GROWABLE || !plant) return IEntity::OnHandleInteractee(interactee);
  TakePlant(*plant);
  plant->MoveToLocal(kPlantPoint);
  return true;
}

void IEGrowableField::TakePlant(IOPlant& plant) {
  if (plant.parent != this) plant.SetParent(this);
  plant.isStatic = true;
  growable = &plant;
}

bool IEGrowableField::CultivateGrowable() {
  if (!growable) return false;
  // True means the plant has finished growing, so no more water reaches Grow.
  if (growable->GrowthCompleted()) return true;
  if (growable->GrowthStarted() && fieldRenderer) fieldRenderer->SetEnabled(false);
  growable->Grow();
  return false;
}

void IEGrowableField::OnChildRemoved(IEntity& child) {
  IEntity::OnChildRemoved(child);
  // Given to this bed again, it has not left.
  if (growable != &child || child.GetNode().Parent() == &GetNode()) return;
  child.GetNode().Destroy(kRemoveDelay);
  growable = nullptr;
  // The ground turns plain after 0.5 s, while the departed plant stays until 1.2 s.
  CallLater(kResetDelay, [this] { ResetField(); });
}

void IEGrowableField::ResetField() {
  ShowGround(nonCultivated);
  isFieldReady = false;
}

// A plant comes back in its bed as it was, on dug ground; anything else is no plant and the bed stays empty.
void IEGrowableField::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) {
  const Ref<IOPlant> plant = thing.As<IOPlant>();
  if (!plant) {
    growable = nullptr;
    thing.SetParent(nullptr);
    LetFall(thing);
    return;
  }
  isFieldReady = true;
  TakePlant(*plant);
  plant->SetLocalPosition(kPlantPoint);
  plant->ResumeInBed();
  // ShowGround also switches the renderer on, which CultivateGrowable turns off once growth has
  // begun, so it runs only for an unstarted plant.
  if (!plant->GrowthStarted()) ShowGround(cultivated);
}

void IEGrowableField::ShowGround(const Sprite& ground) {
  if (!fieldRenderer) return;
  fieldRenderer->sprite = ground;
  fieldRenderer->SetEnabled(true);
}

}  // namespace lumo::garden
