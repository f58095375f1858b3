#pragma once

#include "engine/scene/Component.h"

namespace lumo::shell {

/// Offers to erase saved files that are older than the present data version.
class GameUpdater : public Component {
  LUMO_COMPONENT(GameUpdater, Component, newAvailableVersion, resetPanel, resetAnim, ResetData, CloseResetPanel)

 public:
  void ResetData();
  void CloseResetPanel();

  void OnStart() override;

 private:
  float newAvailableVersion = 0;
  Ref<Node> resetPanel;
  Ref<Node> resetAnim;
};

}  // namespace lumo::shell
