#pragma once

#include "shell/TapOnlyObject.h"

namespace lumo::shell {

/// An arrow to the next room of the scene table.
class IONextScene : public TapOnlyObject {
  LUMO_COMPONENT(IONextScene, TapOnlyObject)

 public:
  bool OnTap(Vec2 worldPoint, int pointerId) override;
};

/// An arrow to the previous room of the scene table.
class IOPreviousScene : public TapOnlyObject {
  LUMO_COMPONENT(IOPreviousScene, TapOnlyObject)

 public:
  bool OnTap(Vec2 worldPoint, int pointerId) override;
};

}  // namespace lumo::shell
