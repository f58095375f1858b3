/*
 * Holds the component definition of the abstract network that suppliers such as HouseAds
 * implement.
 */
#include "platform/ads/AdNetwork.h"

#include "engine/scene/Define.h"

namespace lumo::platform {

LUMO_DEFINE(AdNetwork);

}  // namespace lumo::platform
