#pragma once

#include "engine/scene/Component.h"

namespace lumo::shell {
struct WorldAssetManager;
}  // namespace lumo::shell

namespace lumo::core {

/// A table of data: a component on a template that is read in place and never copied. The baker prepares it.
class DataAssetWithPreBuild : public Component {
  LUMO_COMPONENT(DataAssetWithPreBuild, Component)

 public:
  /// For a table that has something to prepare when a catalogue is exported. The running game never calls it.
  virtual Routine PreBuildForExport(const shell::WorldAssetManager& /*worldAssetManager*/) { return {}; }
};

}  // namespace lumo::core
