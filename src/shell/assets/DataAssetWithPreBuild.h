#pragma once

#include "engine/scene/Component.h"

namespace lumo::shell {

/// A table of data: a component on a template that is read in place and never copied. The baker prepares it.
class DataAssetWithPreBuild : public Component {
  LUMO_COMPONENT(DataAssetWithPreBuild, Component)
};

}  // namespace lumo::shell
