#pragma once

#include <string>
#include <vector>

#include "engine/system/Service.h"

namespace lumo::platform {

/// The maker's addresses, as a Service, from `services.json` in the data folder. What has no address stays switched
/// off.
struct OnlineServices {
  OnlineServices();

  std::string webSite;
  std::string storePage;
  std::string feedbackEndpoint;
  std::string supportAddress;
  std::string promotionEndpoint;
  std::string globeStorePage;
  std::string islandStorePage;
  std::vector<std::string> probeAddresses;

  std::string listName;     // in the names of the promotion lists
  std::string referralTag;  // tells a store where a visit came from
  std::string linkMarker;   // taken out of the links of a promoted page
};

}  // namespace lumo::platform
