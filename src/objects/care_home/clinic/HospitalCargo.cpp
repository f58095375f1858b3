/*
 * Sets up a hospital bed and a wheelchair as lift cargo, each naming through Berth the entity that
 * holds its rider.
 */
#include "objects/care_home/clinic/HospitalCargo.h"

#include "core/entities/IEBed.h"
#include "engine/scene/Define.h"
#include "objects/library/seats/IOChair.h"

namespace lumo::clinic {

using namespace core;

LUMO_DEFINE(IOHospitalBed);
LUMO_DEFINE(IOWheelChair);

void IOHospitalBed::Init() {
  id = ID::HOSPITALBED;
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({ID::AMBULANCE, ID::GROUND, ID::WALL, ID::BOUNDARIES, ID::GAP, ID::PORTAL});
  // Starts unfolded; the ambulance folds the bed on loading and unfolds it when it is taken out.
  Fold(false);
}

// The mattress must be set before this is called, since the reference is taken without a check.
IEntity& IOHospitalBed::Berth() const { return *bed; }

void IOHospitalBed::Fold(bool folded) const {
  if (fullBed) fullBed->SetActive(!folded);
  if (foldedBed) foldedBed->SetActive(folded);
}

void IOWheelChair::Init() {
  id = ID::WHEELCHAIR;
  onReleaseFilter.AddInteractors({ID::GROUND, ID::WALL, ID::GROUNDSURFACE, ID::BOUNDARIES, ID::CONVEYOR_BELT,
                                  ID::GIFTPAPER, ID::DELETE, ID::GAP, ID::TRASH, ID::LUGGAGECARRIER, ID::PORTAL});
}

IEntity& IOWheelChair::Berth() const { return *chair; }

}  // namespace lumo::clinic
