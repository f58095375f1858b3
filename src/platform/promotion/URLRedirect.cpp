/*
 * Opens a store page on a tap, using an address put together once in Init(). Presses, drags and
 * releases claim no object.
 */
#include "platform/promotion/URLRedirect.h"

#include "engine/scene/Define.h"
#include "engine/system/Browser.h"
#include "platform/OnlineServices.h"

namespace lumo::platform {

LUMO_DEFINE(URLRedirect);

void URLRedirect::OnCreate() {
  IObject::OnCreate();
  SetISystem();
}

void URLRedirect::Init() {
  const OnlineServices& services = Service<OnlineServices>();
  // The escaped %3D and %26 keep the campaign fields together inside the single referrer
  // parameter.
  LumoIlandPromo = fmt::format("{}&hl&referrer=utm_source%3D{}%26utm_campaign%3Dselectionscreen",
                               services.islandStorePage, services.referralTag);
}

bool URLRedirect::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  urlredirection();
  return true;
}

void URLRedirect::urlredirection() { Service<Browser>().Open(LumoIlandPromo); }

}  // namespace lumo::platform
