#pragma once

#include <vector>

#include "core/entities/IObject.h"

namespace lumo::core {
class IOSimpleTap;
}  // namespace lumo::core

namespace lumo::library {

/// Opens a door and shows what is behind it for as long as all of its lamps are in their first state.
class HiddensceneStoneage : public core::IObject {
  LUMO_COMPONENT(HiddensceneStoneage, IObject, hiddenObject, firelamp, animObject, CheckLampStates)

 public:
  void Init() override;

  /// The lamps' animations call this.
  void CheckLampStates();

 private:
  Ref<IEntity> hiddenObject;
  std::vector<Ref<core::IOSimpleTap>> firelamp;
  Ref<core::IOSimpleTap> animObject;  // the door
};

}  // namespace lumo::library
