#pragma once

#include "engine/scene/Component.h"

namespace lumo::platform {

/// Makes its button open a promoted game's store page, behind the parental gate. Hidden when there is no such page.
class LumoGlobeUrl : public Component {
  LUMO_COMPONENT(LumoGlobeUrl, Component, Open)

 public:
  void Open();
  void OnCreate() override;
};

}  // namespace lumo::platform
