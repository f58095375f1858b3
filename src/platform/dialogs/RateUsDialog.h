#pragma once

#include <functional>
#include <string>

#include "platform/dialogs/Overlay.h"

namespace lumo::platform {

/// The plainer way to ask for a rating: now, or later.
class RateUsDialog : public Overlay {
  LUMO_COMPONENT(RateUsDialog, Overlay, rateUsDialog, Later, RateNow)

 public:
  /// Sets the first two texts of the dialog.
  void SetButtonText(const std::string& ok, const std::string& later);

  void Later() { Answer(false); }
  void RateNow() { Answer(true); }

  void OnStart() override { Start(Grow()); }
  void OnBack() override { Later(); }

  std::function<void(bool)> handler;

 private:
  Routine Grow();
  void Answer(bool rateNow);

  Ref<Node> rateUsDialog;
};

}  // namespace lumo::platform
