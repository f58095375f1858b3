#pragma once

#include <functional>

#include "platform/dialogs/Overlay.h"

namespace lumo {
class Button;
class Toggle;
}  // namespace lumo

namespace lumo::platform {

/// Asks a grown-up to agree to the terms of service and the privacy policy.
class ConsentDialog : public Overlay {
  LUMO_COMPONENT(ConsentDialog, Overlay, privacyPolicy, personalized, nonPersonalized, confirm,
                 AcceptedTermsAndConditions, OpenPrivacyPolicyLink, OpenTermsOfServicesLink, OnToggleChanged,
                 OnAgreementChanged)

 public:
  static constexpr const char* CONSENT_AGREEMENT = "CONSENT_AGREEMENT";

  static bool IsConsentAgreed();

  void AcceptedTermsAndConditions();
  void OpenPrivacyPolicyLink();
  void OpenTermsOfServicesLink();

  /// Keeps exactly one of the two advertising choices on.
  void OnToggleChanged();
  void OnAgreementChanged();

  void OnCreate() override;

  /// The first time, there is no way past the panel.
  void OnBack() override;

  std::function<void()> action;

 private:
  Ref<Toggle> privacyPolicy;
  Ref<Toggle> personalized;
  Ref<Toggle> nonPersonalized;
  Ref<Button> confirm;

  Ref<Toggle> currentOn;
  Ref<Toggle> currentOff;
};

}  // namespace lumo::platform
