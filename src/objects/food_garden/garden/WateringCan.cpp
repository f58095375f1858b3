/*
 * Waters growing things with two hand-held tools that share their start and stop steps: reach,
 * tilt, spray and sound. The can keeps a list of fields, filled when it comes over one and emptied
 * as it leaves or is let go, and waters the whole list on each hover. The sprinkler keeps no list
 * and works directly on the bed it is given.
 */
#include "objects/food_garden/garden/WateringCan.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "objects/food_garden/garden/IEGrowableField.h"
#include "objects/food_garden/garden/IOHarvestField.h"

namespace lumo::garden {

using namespace core;

LUMO_DEFINE(WateringCan);
LUMO_DEFINE(IOSprinkler);

void Sprinkler::Watering() {
  // A field may go while it is watered; the list is copied, as watering may change it.
  const std::vector<Ref<IGrowingField>> watered = fields;
  for (const Ref<IGrowingField>& field : watered) {
    // The answer is not used: a field that is complete stays listed until the tool leaves it or is
    // let go.
    if (field) field->CultivateGrowable();
  }
}

void Sprinkler::AddField(const Ref<IGrowingField>& field) {
  // A field listed twice would grow two steps for each watering.
  if (field && std::ranges::find(fields, field) == fields.end()) fields.push_back(field);
}

void Sprinkler::RemoveField(const Ref<IGrowingField>& field) { std::erase(fields, field); }

void StartSprinkling(IOSimple& tool, const Ref<Collider>& reach, const Ref<ParticleSystem>& effect, const Sound& sound,
                     float tilt) {
  UseReach(tool, reach);
  tool.SetLocalRotationLerped(RotationZ(tilt));
  if (effect) effect->Play();
  if (tool.iSystem && tool.iSystem->Audio) tool.iSystem->Audio->PlayInLoop(sound);
}

// Undoes StartSprinkling, so each tool calls the two as a pair, from OnSelected and OnReleased.
void StopSprinkling(IOSimple& tool, const Ref<ParticleSystem>& effect) {
  UseTouchShape(tool);
  tool.SetLocalRotationLerped(kNoRotation);
  if (tool.iSystem && tool.iSystem->Audio) tool.iSystem->Audio->StopInLoopSound();
  if (effect) effect->Stop();
}

namespace {

void InitWateringTool(IOSimple& tool, const Ref<ParticleSystem>& effect, Sound& sound) {
  tool.onReleaseFilter.RemoveInteractors({ID::DUSTBIN});
  // The spray belongs to a held tool, so it is off until StartSprinkling plays it.
  if (effect) effect->Stop();
  sound = SoundManager::GetAudioKey(sound, {});
}

}  // namespace

void WateringCan::Init() {
  IOSimple::Init();
  InitWateringTool(*this, sprinkleEffect, waterSound);
  onReleaseFilter.AddInteractors({ID::GROWABLEFIELD});
  sprinkler = Sprinkler();
}

void WateringCan::OnSelected() {
  StartSprinkling(*this, newInteracteeCollider, sprinkleEffect, waterSound, kTilt);
  IOSimple::OnSelected();
}

void WateringCan::OnReleased() {
  StopSprinkling(*this, sprinkleEffect);
  // Fields still under the can when it is let go must not be watered at the next pick-up.
  sprinkler.ClearFieldList();
  IOSimple::OnReleased();
}

bool WateringCan::IsOverlapAABB(const IEntity& other) const { return ReachOverlaps(*this, other); }

bool WateringCan::OnHoverEnter(IEntity& interactor) {
  const Ref<IGrowingField> field = interactor.As<IGrowingField>();
  // A complete plant is not listed and gets the ordinary handling of IOSimple.
  if (field && !field->IsPlantReady()) {
    sprinkler.AddField(field);
    return true;
  }
  return IOSimple::OnHoverEnter(interactor);
}

bool WateringCan::OnHover(IEntity& interactor) {
  // This goes by the list, not by the interactor, which only matters to the base call.
  sprinkler.Watering();
  return IOSimple::OnHover(interactor);
}

void WateringCan::OnHoverExit(IEntity& interactor) {
  // Readiness is not asked here: a plant may have been completed since it was listed, and has to
  // go all the same.
  if (const Ref<IGrowingField> field = interactor.As<IGrowingField>()) sprinkler.RemoveField(field);
  IOSimple::OnHoverExit(interactor);
}

void IOSprinkler::Init() {
  IOSimple::Init();
  InitWateringTool(*this, sprinkleEffect, waterSound);
  onReleaseFilter.AddInteractors({ID::HARVESTFIELD, ID::GROWABLEFIELD});
}

void IOSprinkler::OnSelected() {
  StartSprinkling(*this, newInteracteeCollider, sprinkleEffect, waterSound, WateringCan::kTilt);
  IOSimple::OnSelected();
}

void IOSprinkler::OnReleased() {
  StopSprinkling(*this, sprinkleEffect);
  IOSimple::OnReleased();
}

bool IOSprinkler::IsOverlapAABB(const IEntity& other) const { return ReachOverlaps(*this, other); }

bool IOSprinkler::OnHoverEnter(IEntity& interactor) {
  // A harvest field is taken in any state, a growing field only while its plant is incomplete.
  if (interactor.As<IOHarvestField>()) return true;
  const Ref<IGrowingField> field = interactor.As<IGrowingField>();
  if (field && !field->IsPlantReady()) return true;
  return IOSimple::OnHoverEnter(interactor);
}

// It lets go of a bed on the frame that bed's plant is complete.
bool IOSprinkler::OnHover(IEntity& interactor) {
  if (const Ref<IOHarvestField> bed = interactor.As<IOHarvestField>()) {
    // This is called on every hover, not just the first, so StartGrowing gets repeated calls for
    // the same bed.
    bed->StartGrowing();
    return true;
  }
  // The answer is turned round: true from CultivateGrowable means complete, and false from here
  // ends the hover.
  if (const Ref<IEGrowableField> bed = interactor.As<IEGrowableField>()) return !bed->CultivateGrowable();
  return IOSimple::OnHover(interactor);
}

}  // namespace lumo::garden
