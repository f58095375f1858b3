/*
 * Simulates liquid that is poured between vessels a frame at a time. A vessel has a level from 0
 * to 1 and a tint, set in play through SetFillerPropertyBlock, which also updates the picture. The
 * held vessel tilts in OnHover, and once it is tilted far enough it raises the other's level and
 * lowers its own. The funnel and the beakers need no tilting: their updates pass liquid down the
 * chain, steered by the isLiquidAdding flags. The rack stands objects in its slots and saves them.
 */
#include "objects/town_services/lab/LabLiquids.h"

#include <cmath>

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/scene/Guard.h"
#include "objects/town_services/lab/LabMachines.h"

namespace lumo::services {

using namespace core;

LUMO_DEFINE(IOLiquidFiller);
LUMO_DEFINE(IOFlask);
LUMO_DEFINE(IOTestTube);
LUMO_DEFINE(IOBeaker);
LUMO_DEFINE(IOFunnel);
LUMO_DEFINE(IOTestTubeHolder);

namespace {

constexpr float kRightingTime = 0.3F;

void TakeShapeAt(Collider& target, const Collider& shape) {
  target.GetNode().SetLocalPosition(shape.GetNode().LocalPosition());
  target.CopyFrom(shape);
}

}  // namespace

void IOLiquidFiller::Init() {
  IOSimple::Init();
  drinkSound = SoundManager::GetAudioKey(drinkSound, "drinking juice sound");
  pourSound = SoundManager::GetAudioKey(pourSound, "water or juice pouring sound");
  toRotation = RotationZ(fillerRotation);
  // The picture must be kept before the next call, which writes fillerTexture back to the
  // renderer.
  if (fillerRenderer) fillerTexture = fillerRenderer->sprite;
  SetFillerPropertyBlock(1, kWhite);
}

void IOLiquidFiller::OnRestored() { SetFillerPropertyBlock(level, tint.WithAlpha(1)); }

// The clamp lets IsCarrierFull and IsCarrierEmpty compare with exactly 1 and 0. Level and tint are
// kept even without a renderer, so a vessel with no picture still fills and pours.
void IOLiquidFiller::SetFillerPropertyBlock(float value, Color color) {
  level = std::clamp(value, 0.0F, 1.0F);
  tint = color;
  if (!fillerRenderer) return;
  fillerRenderer->sprite = fillerTexture;
  fillerRenderer->material.shader = Shader::LevelClip;
  fillerRenderer->material.level = level;
  fillerRenderer->material.tint = tint;
}

bool IOLiquidFiller::FillCarrier(Color fillColor) {
  SetFillerPropertyBlock(level + (kFrameTime * fillerSpeed), fillColor);
  return std::abs(level - 1) <= 0.01F;
}

bool IOLiquidFiller::EmptyTheCarrier() {
  SetFillerPropertyBlock(level - (kFrameTime * fillerSpeed), tint);
  PlayDrinkSound();
  PlayPourSound();
  if (level > 0) return false;
  TurnUpright();
  return true;
}

// Each call covers a share of the angle still left, so the turn slows down and needs the tolerance
// to count as done. The angle is brought into 0 to 360 first: for a fillerRotation of -60 the goal
// is 300 and pouring starts at 307, for 60 it starts at 53. With 0 the answer is always false.
bool IOLiquidFiller::RotateFiller() {
  righting.Stop();
  GetNode().SetLocalRotation(Slerp(GetNode().LocalRotation(), toRotation, 2 * kFrameTime));
  const float z = std::fmod(EulerAngles(GetNode().LocalRotation()).z + 360, 360);
  if (fillerRotation < 0) return z - (fillerRotation + 360) <= kTiltedWithin;
  if (fillerRotation > 0) return fillerRotation - z <= kTiltedWithin;
  return false;
}

void IOLiquidFiller::TurnUpright() {
  // A turn under way is left to finish, since repeated calls from OnHover would otherwise start it
  // over each time.
  if (righting || GetNode().LocalRotation() == kNoRotation) return;
  const Quat from = GetNode().LocalRotation();
  righting = Start(Over(
      kRightingTime, [this, from](float progress) { GetNode().SetLocalRotation(Slerp(from, kNoRotation, progress)); }));
}

bool IOLiquidFiller::OnHoverEnter(IEntity& interactor) { return IOSimple::OnHoverEnter(interactor); }

bool IOLiquidFiller::OnHover(IEntity& interactor) {
  if (const Ref<IOLiquidFiller> other = interactor.As<IOLiquidFiller>()) {
    if (other->IsCarrierFull() || IsCarrierEmpty()) {
      TurnUpright();
      return true;
    }
    if (RotateFiller()) {
      // Each side moves at its own fillerSpeed, so the amounts need not match: a full giver at 1
      // leaves an empty receiver at 0.5 about half full. The receiver takes liquidColor, not the
      // tint that the giver shows.
      other->FillCarrier(liquidColor);
      EmptyTheCarrier();
      return true;
    }
    return IOSimple::OnHover(interactor);
  }
  if (!IsCarrierEmpty() && RotateFiller()) {
    EmptyTheCarrier();
    return true;
  }
  return IOSimple::OnHover(interactor);
}

void IOLiquidFiller::OnHoverExit(IEntity& interactor) {
  TurnUpright();
  IOSimple::OnHoverExit(interactor);
}

void IOLiquidFiller::OnSelected() {
  SetNewInteracteeCollider();
  IOSimple::OnSelected();
}

void IOLiquidFiller::OnReleased() {
  SetDefaultInteracteeCollider();
  TurnUpright();
  IOSimple::OnReleased();
}

// Each sound waits far longer than itself, so that it plays once in a pour.
void IOLiquidFiller::PlayDrinkSound() {
  if (!drinkSound || GameTime() <= nextDrinkSoundTime) return;
  PlaySound(drinkSound);
  nextDrinkSoundTime = GameTime() + (drinkSound.Length() * 1000);
}

void IOLiquidFiller::PlayPourSound() {
  if (!pourSound || GameTime() <= nextPourSoundTime) return;
  PlaySound(pourSound);
  nextPourSoundTime = GameTime() + (pourSound.Length() * 1000);
}

bool IOLiquidFiller::IsOverlapAABB(const IEntity& other) const {
  const Rect mine = InteracteeCollider().Bounds();
  // Edges that just touch do not overlap. The bounds are those of the interactee collider, so for
  // a held flask or tube with an openCollider that shape is what counts.
  return mine.min.x < other.Right() && mine.max.x > other.Left() && mine.min.y < other.Top() &&
         mine.max.y > other.Bottom();
}

void IOFlask::Init() {
  IOLiquidFiller::Init();
  id = ID::FLASK;
  onReleaseFilter.AddInteractors({ID::FUNNEL, ID::FLASKSTAND, ID::APPARATUS});
  if (fillerRenderer) defaultSprite = fillerRenderer->sprite;
  SetFillerPropertyBlock(fillAtStart ? 1 : 0, liquidColor);
}

void IOFlask::IUpdate() {
  IOLiquidFiller::IUpdate();
  // A drained flask gets its plain picture back, so the next liquid poured in does not look
  // many-coloured.
  if (isMultiColorFlask && IsCarrierEmpty()) {
    isMultiColorFlask = false;
    fillerTexture = defaultSprite;
    SetFillerPropertyBlock(level, tint);
  }
}

void IOFlask::SetMulticolorMaterial(const Sprite& sprite) {
  isMultiColorFlask = true;
  fillerTexture = sprite;
}

bool IOFlask::OnHoverEnter(IEntity& interactor) {
  if (const Ref<IOFunnel> funnel = interactor.As<IOFunnel>()) {
    funnel->isLiquidAdding = true;
    return true;
  }
  if (const Ref<IOExperimentMachine> machine = interactor.As<IOExperimentMachine>(); machine && !IsCarrierEmpty()) {
    machine->BeginExperiment(*this, liquidColor);
    return true;
  }
  return IOLiquidFiller::OnHoverEnter(interactor);
}

void IOFlask::OnHoverExit(IEntity& interactor) {
  if (const Ref<IOFunnel> funnel = interactor.As<IOFunnel>()) funnel->isLiquidAdding = false;
  if (const Ref<IOExperimentMachine> machine = interactor.As<IOExperimentMachine>()) {
    machine->StopCheckingLIquidPoured();
  }
  IOLiquidFiller::OnHoverExit(interactor);
  // Otherwise the long wait set by the last pour would keep the next one silent.
  nextDrinkSoundTime = nextPourSoundTime = 0;
}

void IOFlask::SetDefaultInteracteeCollider() { TakeShapeAt(InteracteeCollider(), TouchCollider()); }

void IOFlask::SetNewInteracteeCollider() {
  if (openCollider) TakeShapeAt(InteracteeCollider(), *openCollider);
}

void IOTestTube::Init() {
  IOLiquidFiller::Init();
  id = ID::TESTTUBE;
  onReleaseFilter.AddInteractors({ID::TESTTUBEHOLDER, ID::FLASK, ID::FUNNEL});
  SetFillerPropertyBlock(fillAtStart ? 1 : 0, liquidColor);
}

bool IOTestTube::OnHoverEnter(IEntity& interactor) {
  if (interactor.id == ID::FLASK) return true;
  if (const Ref<IOFunnel> funnel = interactor.As<IOFunnel>()) {
    funnel->isLiquidAdding = true;
    return true;
  }
  return IOLiquidFiller::OnHoverEnter(interactor);
}

void IOTestTube::OnHoverExit(IEntity& interactor) {
  if (const Ref<IOFunnel> funnel = interactor.As<IOFunnel>()) funnel->isLiquidAdding = false;
  IOLiquidFiller::OnHoverExit(interactor);
  nextDrinkSoundTime = nextPourSoundTime = 0;
}

void IOTestTube::SetDefaultInteracteeCollider() { TakeShapeAt(InteracteeCollider(), TouchCollider()); }

void IOTestTube::SetNewInteracteeCollider() {
  if (openCollider) TakeShapeAt(InteracteeCollider(), *openCollider);
}

void IOBeaker::Init() {
  IOLiquidFiller::Init();
  id = ID::BEAKER;
  SetFillerPropertyBlock(0, kWhite);
}

void IOBeaker::IUpdate() {
  IOLiquidFiller::IUpdate();
  if (!beaker) return;
  // Picked anew in every update while the next beaker is empty, then kept once it holds some, so
  // one filling has one colour.
  if (beaker->IsCarrierEmpty() && apparatus) liquidColor = apparatus->SelectRandomColor();
  // Only a full beaker passes liquid on, and its own level stays at 1. Setting the next one's flag
  // lets the overflow run down the chain, beaker by beaker.
  if (IsCarrierFull() && isLiquidAdding) {
    beaker->isLiquidAdding = true;
    beaker->FillCarrier(liquidColor);
  } else {
    beaker->isLiquidAdding = false;
  }
}

void IOBeaker::OnHoverExit(IEntity& interactor) {
  IOLiquidFiller::OnHoverExit(interactor);
  nextDrinkSoundTime = nextPourSoundTime = 0;
}

void IOFunnel::Init() {
  IOLiquidFiller::Init();
  id = ID::FUNNEL;
  SetFillerPropertyBlock(0, kWhite);
}

void IOFunnel::IUpdate() {
  IOLiquidFiller::IUpdate();
  if (!beaker) return;
  if (beaker->IsCarrierEmpty() && apparatus) liquidColor = apparatus->SelectRandomColor();
  // The flag has to be cleared whenever the funnel is not draining, or a full first beaker would
  // go on overflowing with nothing flowing in.
  if (IsCarrierEmpty() || isLiquidAdding) {
    beaker->isLiquidAdding = false;
    return;
  }
  beaker->FillCarrier(liquidColor);
  beaker->isLiquidAdding = true;
  EmptyTheCarrier();
}

void IOTestTubeHolder::Init() {
  IOSimple::Init();
  id = ID::TESTTUBEHOLDER;
}

bool IOTestTubeHolder::OnHandleInteractee(IObject& interactee) {
  for (const Ref<Node>& slot : slots) {
    if (!slot || !HeldObjects(slot).empty()) continue;
    interactee.SetParent(this, slot);
    // Only the height is taken from this: the object stands with its bottom at the slot's height,
    // centred on the slot.
    const Vec3 foot = interactee.PositionAfterSettingBottom(slot->Position().y);
    interactee.MoveToLocal(Vec3(0, slot->ToLocal(foot).y, 0));
    return true;
  }
  return false;
}

Json IOTestTubeHolder::ToJSON() {
  Json record = IOSimple::ToJSON();
  if (record.IsNull()) record = Json::Object();
  record.Set("name", Name());
  Json children = Json::Array();
  for (const Ref<Node>& slot : slots) {
    if (!slot) continue;
    for (const Ref<IObject>& held : HeldObjects(slot)) {
      if (Json child = SaveChild(held); !child.IsNull()) {
        children.Add(std::move(child));
        break;
      }
    }
  }
  record.Set("children", children);
  return record;
}

// A record of a thing that no longer exists is passed over.
void IOTestTubeHolder::FromJSON(const Json& record) {
  const Json& children = record["children"];
  if (!children.IsArray()) return;
  for (const Json& each : children.Items()) {
    const Ref<IObject> thing = iSystem->Recreate(each);
    if (!thing) continue;
    Guard(*thing, "restoring", [&] { thing->Restore(each); });
    // The slots fill from the first free one, in the order written; with none left the object is
    // released instead.
    if (!OnHandleInteractee(*thing)) thing->OnReleased();
  }
}

}  // namespace lumo::services
