#pragma once

#include <string>
#include <vector>

#include "core/entities/IObject.h"

namespace lumo {
class Animator;
}

namespace lumo::characters {
class IOOxygenMask;
class PaletteObject;
}  // namespace lumo::characters

namespace lumo::core {
class IEBed;
}

namespace lumo::library {
class IOAnimatedDoor;
class IOChair;
}  // namespace lumo::library

namespace lumo::clinic {

class IOHospitalBed;

/// The ambulance at the clinic's door. With a hospital bed loaded, someone on its seat and its door shut, it drives off
/// beyond the street's end, comes back with a patient from the drawer lying in the bed, and opens its door.
class IOAmbulance : public core::IObject {
  LUMO_COMPONENT(IOAmbulance, core::IObject, starts, ends, anotherAnimToPlay, bedRestPoint, ioChair, mask, frontDoor,
                 Slots, characterGuid, bedBay, holds(bedBay, "children", Offered), parts(ioChair, "seat"))

 public:
  void Init() override;
  void IUpdate() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerDrag(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerUp(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  void OnRestored() override;

  bool IsGoing() const { return isGoing; }
  Ref<IOHospitalBed> LoadedBed() const { return bed; }

 private:
  void PlayOtherAnimation(int states) const;
  Routine AmbulanceGo();
  Routine BedMoving(Ref<IObject> beds);
  Routine Drive(float targetX, float rate);

  /// Someone from the list, or the drawer, whom the loaded bed will take; or none.
  Ref<characters::PaletteObject> CheckingCharacter() const;
  void BringPatient();
  void CheckingMask() const;
  void SwitchSlots(bool enable);

  Ref<Node> starts;
  Ref<Node> ends;
  std::vector<Ref<Animator>> anotherAnimToPlay;
  Vec3 bedRestPoint{0};
  Ref<library::IOChair> ioChair;
  Ref<characters::IOOxygenMask> mask;
  Ref<library::IOAnimatedDoor> frontDoor;
  std::vector<Ref<Node>> Slots;
  std::vector<std::string> characterGuid;
  Ref<Node> bedBay;  // where a loaded bed lies

  Ref<IOHospitalBed> bed;
  Ref<core::IEBed> ieBed;
  RoutineHandle trip;
  RoutineHandle bedMoving;
  bool isGoing = false;
  bool slotsEnabled = true;
  float slotLag = 0;  // seconds since the colliders last disagreed with the trip
};

}  // namespace lumo::clinic
