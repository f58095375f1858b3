#pragma once

#include <array>
#include <vector>

#include "engine/audio/Sound.h"
#include "shell/portals/Portal.h"

namespace lumo::shell {

/// What the lift needs of a hospital bed or a wheelchair.
class LiftCargo {
 public:
  virtual ~LiftCargo() = default;

  /// The inner bed or seat, which takes the patient.
  virtual core::IEntity& Berth() const = 0;
};

/// Takes up to five characters, a hospital bed and two wheelchairs to another floor of the clinic.
class IOLift : public Portal {
  LUMO_COMPONENT(IOLift, Portal, standPoint, bedPos, chairLeft, chairRight, leftLimit, rightLimit, openSound,
                 closeSound)

 public:
  static constexpr int kMaxRiders = 5;

  /// Which entry of the scene table holds the floors.
  static constexpr int kIslandPosition = 9;

  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;

  /// The button of another floor: opens the doors, or leaves if they are open.
  void OnButtonTap(const std::string& floor);

  /// The button of this floor: opens or closes the doors.
  void OnSameTap();

  void OpenRandomScene() override;
  void PortalOut(characters::PaletteObject& character, const Json& node) override;
  void objToJSon() override;
  void objFromJSon(const Json& node) override;

  bool IsOpen() const { return isOpen; }

 protected:
  Routine OnSceneLoad(Ref<characters::PaletteObject> character) override;

 private:
  /// A place for a bed or a wheelchair.
  struct Bay {
    int kind;
    const char* guidKey;
    Vec3 position;
    Ref<IObject> cargo = nullptr;
  };

  void SetDoors(bool open);
  void SetSceneData(const std::string& floor);
  void CharacterInPortal(IObject& character);

  /// Answers false, and leaves the object alone, when there is no free bay for it.
  bool HandleObjects(IObject& cargo);
  bool HandleObj(const std::string& guid);

  void Seat(characters::PaletteObject& rider, int cargoKind);
  Routine Arrive();

  // In the lift's own space.
  Vec3 standPoint{0};
  Vec3 bedPos{0};
  Vec3 chairLeft{0};
  Vec3 chairRight{0};
  Ref<Node> leftLimit;
  Ref<Node> rightLimit;
  Sound openSound;
  Sound closeSound;

  std::array<Bay, 3> bays{};
  std::vector<Ref<IEntity>> childs;  // the riders who stand
  RoutineHandle arrival;
  bool isOpen = false;
  bool teleporting = false;
  bool isFromJSon = false;  // the latest rider came from another floor
  bool isHandling = false;  // an arriving rider is being put in its place
};

}  // namespace lumo::shell
