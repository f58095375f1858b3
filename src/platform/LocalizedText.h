#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace lumo::platform {

/// Translates the text on its object; what is written there is the fallback.
class LocalizedText : public Component {
  LUMO_COMPONENT(LocalizedText, Component, textId)

 public:
  void OnStart() override;

 private:
  std::string textId;
};

}  // namespace lumo::platform
