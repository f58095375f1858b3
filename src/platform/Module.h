#pragma once

#include "engine/scene/Component.h"

namespace lumo::platform {

/// A service of the plug-in whose start-up may take several frames.
class Module : public Component {
  LUMO_COMPONENT(Module, Component)

 public:
  virtual Routine Init() = 0;
  bool IsReady() const { return isReady; }

 protected:
  bool isReady = false;
};

}  // namespace lumo::platform
