#pragma once

#include <string>

#include "core/entities/IObject.h"

namespace lumo::shell {
class IOLift;
}

namespace lumo::library {

/// Sends a lift to one floor. On that floor itself it works the doors.
class IOLiftButton : public core::IObject {
  LUMO_COMPONENT(IOLiftButton, core::IObject, iOLift, sceneName, isSameFloor)

 public:
  void Init() override { id = core::ID::LIFTBUTTON; }
  bool OnTap(Vec2 worldPoint, int pointerId) override;

 private:
  Ref<shell::IOLift> iOLift;
  std::string sceneName;
  bool isSameFloor = false;  // needed only where the room's id is not its name
};

}  // namespace lumo::library
