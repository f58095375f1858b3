#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Boxed.h"

namespace lumo {

/// Gives a camera the rectangle of its view, so that things of the world that hang under it can be anchored there.
class ViewFrame : public Component, public Boxed {
  LUMO_COMPONENT(ViewFrame, Component)

 public:
  Rect Box() const override;
};

}  // namespace lumo
