/*
 * Keeps the panel templates that UIManager instantiates to open dialogs, and offers lookups by
 * path below its own node.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace lumo::platform {

class AlertDialog;
class ConsentDialog;
class Feedback;
class MoreAppsButton;
class ParentalGate;
class ParentalGateAge;
class RateUs;
class RateUsDialog;

/// The plug-in's table of texts, and the panels that it copies when they are asked for.
class PluginResources : public Component {
  LUMO_COMPONENT(PluginResources, Component, Localization, RateUsDialog, ParentalGate, parentalGateAge, Feedback,
                 RateUsStar, consentDialog, alertDialog, moreAppsButton)

 public:
  Ref<Node> FindChild(std::string_view path) const { return GetNode().Find(path); }

  template <class T>
  Ref<T> GetComponent(std::string_view path) const {
    // A path that leads nowhere gives null here, so callers have to test the result.
    const Ref<Node> child = FindChild(path);
    return child ? child->Get<T>() : nullptr;
  }

  /// The table's package entry.
  std::string Localization;

  // The type is qualified because the member takes the same name, which would change its meaning
  // within the class; a differently named member such as parentalGateAge does without.
  Template<platform::RateUsDialog> RateUsDialog;
  Template<platform::ParentalGate> ParentalGate;
  Template<ParentalGateAge> parentalGateAge;
  Template<platform::Feedback> Feedback;
  Template<RateUs> RateUsStar;
  Template<ConsentDialog> consentDialog;
  Template<AlertDialog> alertDialog;
  Template<MoreAppsButton> moreAppsButton;
};

}  // namespace lumo::platform
