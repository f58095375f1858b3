/*
 * Runs the consent panel: the confirm button follows the privacy toggle, and accepting stores the
 * agreement, runs the action and closes the panel. The links to the terms and the policy lead
 * through the parental gate first. The stored agreement also decides whether the toggle starts
 * ticked and whether Back may close the panel.
 */
#include "platform/dialogs/ConsentDialog.h"

#include "engine/scene/Define.h"
#include "engine/system/Browser.h"
#include "engine/system/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "platform/OnlineServices.h"
#include "platform/UIManager.h"
#include "platform/ads/AdNetwork.h"

namespace lumo::platform {
namespace {

constexpr float kDestroyDelay = 1;  // seconds

/// The web site's page or, without a web site, the one that is shipped.
void OpenPage(std::string sitePath, std::string shipped) {
  // The strings are captured by value, because the gate may answer long after this call has
  // returned.
  UIManager().ShowParentalDialog([=](bool passed) {
    if (!passed) return;
    const std::string& site = Service<OnlineServices>().webSite;
    site.empty() ? Service<Browser>().OpenShipped(shipped) : Service<Browser>().Open(site + sitePath);
  });
}

}  // namespace

LUMO_DEFINE(ConsentDialog);

// Only the presence of the entry counts, not the time stored in it.
bool ConsentDialog::IsConsentAgreed() { return Service<Settings>().Has(CONSENT_AGREEMENT); }

void ConsentDialog::OnCreate() {
  Overlay::OnCreate();
  currentOn = personalized->IsOn() ? personalized : nonPersonalized;
  currentOff = personalized->IsOn() ? nonPersonalized : personalized;
  privacyPolicy->SetIsOn(IsConsentAgreed());
  // Called directly, so that the button is right from the start even if setting the toggle
  // reported no change.
  OnAgreementChanged();
}

void ConsentDialog::OnAgreementChanged() { confirm->interactable = privacyPolicy->IsOn(); }

void ConsentDialog::OnToggleChanged() {
  // Tapping the choice that was off swaps the two. Tapping the one that was on swaps nothing, and
  // the next line turns it on again.
  if (currentOff->IsOn()) std::swap(currentOn, currentOff);
  currentOn->SetIsOn(true);
  currentOff->SetIsOn(false);
}

void ConsentDialog::AcceptedTermsAndConditions() {
  Service<Settings>().SetString(CONSENT_AGREEMENT, Now().ToString());
  Service<Settings>().Save();
  // The players are children: whichever choice was made, nothing is personalised.
  if (const Ref<AdNetwork> network = InstanceOf<AdNetwork>()) network->personalized = false;
  // Runs after the save, so the action already finds the consent agreed.
  if (action) action();
  Dismiss(kDestroyDelay);
}

void ConsentDialog::OpenPrivacyPolicyLink() { OpenPage("/privacypolicy-lumo.php", "screens/privacy.html"); }

void ConsentDialog::OpenTermsOfServicesLink() { OpenPage("/terms_of_service.php", "screens/terms.html"); }

void ConsentDialog::OnBack() {
  if (IsConsentAgreed()) Dismiss();
}

}  // namespace lumo::platform
