/*
 * Turns a hover over a farm bed into a planted seedling. The hover callback only checks the bed
 * and starts a routine, which tips the packet, spawns the plant and carries it across over several
 * frames. The plant can be caught and the bed can go in the meantime, so the routine tests its
 * references again after waiting.
 */
#include "objects/food_garden/garden/IOSeedPacket.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "objects/food_garden/garden/Farming.h"
#include "objects/food_garden/garden/IEGrowableField.h"
#include "objects/food_garden/garden/IOPlant.h"

namespace lumo::garden {

using namespace core;

namespace {
constexpr float kTilt = 60;  // degrees
constexpr Vec3 kSeedOut{-0.3F, 0.5F, 0};
constexpr Vec3 kInBed{0, 0, -1};
}  // namespace

LUMO_DEFINE(IOSeedPacket);

void IOSeedPacket::Init() {
  IOSimple::Init();
  id = ID::SEEDPACKET;
  onReleaseFilter.AddInteractors({ID::GROWABLEFIELD});
}

void IOSeedPacket::OnSelected() {
  UseReach(*this, newInteracteeCollider);
  IOSimple::OnSelected();
}

void IOSeedPacket::OnReleased() {
  UseTouchShape(*this);
  SetLocalRotationLerped(kNoRotation);
  IOSimple::OnReleased();
}

bool IOSeedPacket::IsOverlapAABB(const IEntity& other) const { return ReachOverlaps(*this, other); }

bool IOSeedPacket::OnHoverEnter(IEntity& interactor) {
  const Ref<IEGrowableField> bed = interactor.As<IEGrowableField>();
  if (bed && bed->IsFieldReady() && !bed->Growable()) {
    Restart(planting, PlaceSeed(bed));
    return true;
  }
  return IOSimple::OnHoverEnter(interactor);
}

void IOSeedPacket::OnHoverExit(IEntity& interactor) {
  SetLocalRotationLerped(kNoRotation);
  IOSimple::OnHoverExit(interactor);
}

Routine IOSeedPacket::PlaceSeed(Ref<IEGrowableField> bed) {
  SetLocalRotationLerped(RotationZ(kTilt));
  co_await Seconds(kTiltTime);
  if (!bed || !seed) co_return;
  const Vec3 from = Position() + kSeedOut;
  IOPlant& made = Spawn(seed, from);
  const Ref<IOPlant> plant = &made;
  const Vec3 to = bed->Position() + kInBed;
  // Steps of 0.05 make 20 frames of flight. The limit of 1.025 leaves room for rounding in the
  // sum, so the last step is neither lost nor doubled, and the clamp to 1 ends the flight exactly
  // at the bed.
  for (float progress = kFlightStep; progress < 1 + kFlightStep / 2; progress += kFlightStep) {
    co_await NextFrame();
    // The child may catch the plant in flight, or the bed may go.
    if (!plant || plant->IsSelected()) co_return;
    plant->SetPosition(Lerp(from, to, std::min(progress, 1.0F)));
  }
  if (!bed) co_return;
  plant->OnReleased();
  if (plant) bed->OnHandleInteractee(*plant);
}

}  // namespace lumo::garden
