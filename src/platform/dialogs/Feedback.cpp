/*
 * Sends the typed message to the feedback endpoint, followed by the product name and a description
 * of the device. Send locks its button, posts the request, waits for its end and closes the form.
 */
#include "platform/dialogs/Feedback.h"

#include "engine/scene/Define.h"
#include "engine/system/Device.h"
#include "engine/system/Http.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "platform/OnlineServices.h"
#include "platform/PluginManager.h"
#include "platform/Product.h"

namespace lumo::platform {
namespace {

// Three line breaks keep the parent's own words apart from the device details.
std::string Compose(const std::string& typed) {
  const Device device = Device::Describe();
  return fmt::format(
      "{}\n\n\nApp Name - {}\nDevice Model - {}\nDevice Type - {}\nOperating System - {}\nSystem Memory Size - {} MB\n"
      "Processor Type - {}\nGraphics Device Name - {}\nGraphics Memory Size - {} MB",
      typed, kProductName, device.model, device.type, device.operatingSystem, device.memoryMegabytes, device.processor,
      device.graphics, device.graphicsMegabytes);
}

}  // namespace

LUMO_DEFINE(Feedback);

Routine Feedback::Send() {
  // An empty message leaves the form open and the button usable.
  if (feedback->text.empty()) co_return;
  // Stops a second tap from posting the message twice. It is not switched on again, since the form
  // closes afterwards.
  send->interactable = false;
  const OnlineServices& services = Service<OnlineServices>();
  const HttpRequest request = Service<Http>().Post(
      services.feedbackEndpoint, {{"message", Compose(feedback->text)}, {"mail", services.supportAddress}});
  // The host holds on to the request too, so that closing the form does not take the message back.
  PluginManager::Instance()->StartRoutine(request.Finished());
  co_await request.Finished();
  Close();
}

}  // namespace lumo::platform
