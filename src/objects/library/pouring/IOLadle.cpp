/*
 * While the ladle is held, IUpdate checks what its bowl touches, and DipInto starts a scoop at a
 * pot or a pour at a glass. Both routines dwell for a moment and move liquid only if the ladle is
 * still there. They share liquidColor, where kClear means empty: a scoop sets it, and a pour needs
 * it set and clears it.
 */
#include "objects/library/pouring/IOLadle.h"

#include "core/entities/Overlaps.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "objects/library/liquids/IOGlass.h"

namespace lumo::library {

using namespace core;

namespace {

constexpr float kDipTilt = 20;  // degrees
constexpr float kHangTilt = 90;
constexpr float kDwellTime = 0.5F;  // seconds

}  // namespace

LUMO_DEFINE(IOLadle);
LUMO_DEFINE(IOSpatula);

void IOLadle::Init() {
  IOLiquidCarrier::Init();
  id = ID::LADLE;
  onReleaseFilter.AddInteractors({ID::LADLE_STAND});
  const Ref<Node> bowl = GetNode().Find("spoonCollider");
  // A missing bowl is created, because IUpdate uses spoonCollider without a null check.
  spoonCollider = (bowl ? *bowl : Node::Create("spoonCollider", GetNode())).GetOrAdd<Collider>();
}

Ref<IObject> IOLadle::OnPointerDown(Vec2 worldPoint, int pointerId) {
  // The turn is made only while the stand is still the parent, so it goes before the base class
  // handles the pick-up.
  IELadleStand::LiftOffHook(*this);
  return IOLiquidCarrier::OnPointerDown(worldPoint, pointerId);
}

Ref<IObject> IOLadle::OnPointerUp(Vec2 worldPoint, int pointerId) {
  Tilt(0);
  return IOLiquidCarrier::OnPointerUp(worldPoint, pointerId);
}

void IOLadle::IUpdate() {
  IOLiquidCarrier::IUpdate();
  if (!IsSelected()) return;
  float tilt = 0;
  for (const Ref<IEntity>& entity : EntitiesTouching(*this, *spoonCollider)) {
    const float wanted = DipInto(*entity);
    // The first tilt that is not zero wins: a glass met before the stand gives 20, not 90. The
    // loop still goes on, so that later entities get their dip.
    if (tilt == 0) tilt = wanted;
  }
  Tilt(tilt);
}

float IOLadle::DipInto(IEntity& entity) {
  switch (entity.id) {
    case ID::GLASS:
      // The handle keeps a dip that lasts many frames from starting a pour in each of them.
      if (!pouring && liquidColor != kClear && entity.As<IOGlass>()) pouring = Start(OnEmpty(entity));
      return kDipTilt;
    case ID::COOKING_POT:
      if (!scooping && entity.As<ILiquidFiller>()) scooping = Start(OnFill(entity));
      return kDipTilt;
    case ID::LADLE_STAND:
      return kHangTilt;
    default:
      return 0;
  }
}

// Running out of time and leaving the vessel end this alike, so callers must test IsAt again
// afterwards.
Routine IOLadle::DwellAt(Ref<IEntity> vessel) {
  const float end = GameTime() + kDwellTime;
  do {
    co_await NextFrame();
  } while (GameTime() < end && IsAt(vessel));
}

Routine IOLadle::OnFill(Ref<IEntity> pot) {
  co_await DwellAt(pot);
  // Hung up meanwhile, it must stay empty.
  if (!IsAt(pot) || parent.As<IELadleStand>()) co_return;
  const Ref<ILiquidFiller> source = pot.As<ILiquidFiller>();
  if (liquidColor == kClear) PlaySound("plop");
  FillLiquid(source, 0);
  liquidColor = source->GetLiquidColor();
}

Routine IOLadle::OnEmpty(Ref<IEntity> glass) {
  co_await DwellAt(glass);
  // The ladle may have been emptied during the wait, for instance by SetStartRotation.
  if (!IsAt(glass) || liquidColor == kClear) co_return;
  Start(glass.As<IOGlass>()->FillIt());
  glass.As<IOGlass>()->FillLiquid(this, 0);
  PlaySound("pour");
  // Emptied last, because the glass is filled with this ladle as its source.
  Empty();
}

void IOLadle::Tilt(float degrees) const { filler->GetNode().SetLocalAngle(degrees); }

void IOLadle::Empty() {
  Drain();
  liquidColor = kClear;
}

void IOLadle::SetStartRotation() {
  Empty();
  // Not the pose at set-up: one that was left lying is restored lying.
  GetNode().SetRotation(kNoRotation);
  Tilt(0);
}

void IOSpatula::Init() {
  IOSimple::Init();
  id = ID::SPATULA;
  onReleaseFilter.AddInteractors({ID::LADLE_STAND});
}

Ref<IObject> IOSpatula::OnPointerDown(Vec2 worldPoint, int pointerId) {
  IELadleStand::LiftOffHook(*this);
  return IOSimple::OnPointerDown(worldPoint, pointerId);
}

}  // namespace lumo::library
