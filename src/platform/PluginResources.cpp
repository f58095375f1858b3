/*
 * Brings in the full types of the panels, which the header merely forward-declares, so that the
 * component definition below is compiled with complete types.
 */
#include "platform/PluginResources.h"

#include "engine/scene/Define.h"
#include "platform/dialogs/AlertDialog.h"
#include "platform/dialogs/ConsentDialog.h"
#include "platform/dialogs/Feedback.h"
#include "platform/dialogs/ParentalGate.h"
#include "platform/dialogs/ParentalGateAge.h"
#include "platform/dialogs/RateUs.h"
#include "platform/dialogs/RateUsDialog.h"
#include "platform/promotion/MoreAppsButton.h"

namespace lumo::platform {

LUMO_DEFINE(PluginResources);

}  // namespace lumo::platform
