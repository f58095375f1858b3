/*
 * Shows a button only while a store address is configured, and sends its taps through the parental
 * gate with a referral attached.
 */
#include "platform/promotion/LumoGlobeUrl.h"

#include "engine/scene/Define.h"
#include "engine/system/Http.h"
#include "engine/ui/Button.h"
#include "platform/OnlineServices.h"
#include "platform/UIManager.h"

namespace lumo::platform {

LUMO_DEFINE(LumoGlobeUrl);

void LumoGlobeUrl::OnCreate() {
  // The handler is bound by name, so renaming Open() means changing this string too.
  Get<Button>()->onClick = {GetNode(), "Open"};
  GetNode().SetActive(IsWebAddress(Service<OnlineServices>().globeStorePage));
}

void LumoGlobeUrl::Open() {
  const OnlineServices& services = Service<OnlineServices>();
  UIManager().OpenBehindParentalGate(
      fmt::format("{}&referrer=utm_source%3Dglobe_moreapps%26utm_medium%3D{}%26utm_campaign%3Dglobe_moreapps",
                  services.globeStorePage, services.referralTag));
}

}  // namespace lumo::platform
