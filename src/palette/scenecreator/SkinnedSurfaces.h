#pragma once

#include <string>

#include "core/surfaces/IEWall.h"

namespace lumo::palette {

/// The wall of a room that the child decorates.
class IESkinnedWall : public core::IEWall {
  LUMO_COMPONENT(IESkinnedWall, core::IEWall, panels)

 public:
  bool OnHandleInteractee(core::IObject& interactee) override;
  Json ToJSON() override;
  void FromJSON(const Json& record) override;

 private:
  Ref<Node> panels;  // its children stand side by side, and each shows the paper once
  std::string currentWallpaperGuid;
};

/// The look of that room's floor. Things stand on the main ground, not on this.
class IESkinnedFloor : public core::IEntity {
  LUMO_COMPONENT(IESkinnedFloor, core::IEntity, panels)

 public:
  void Init() override { id = core::ID::FLOOR; }
  bool OnHandleInteractee(core::IObject& interactee) override;
  Json ToJSON() override;
  void FromJSON(const Json& record) override;

 private:
  Ref<Node> panels;
  std::string currentFloorpaperGuid;
};

}  // namespace lumo::palette
