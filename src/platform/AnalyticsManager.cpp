/*
 * Collects events under tidied names and hands them, like user properties, straight to
 * AnalyticsLog. Sending does not look at isReady, so Init need not have run.
 */
#include "platform/AnalyticsManager.h"

#include "engine/scene/Define.h"
#include "engine/system/Strings.h"
#include "platform/AnalyticsLog.h"

namespace lumo::platform {
namespace {

// Each inner blank gets its own underscore: " Big  Room " becomes "Big__Room".
std::string RemoveSpaces(std::string_view name) { return ReplaceAll(Trim(name), " ", "_"); }

}  // namespace

LUMO_DEFINE(AnalyticsManager);

AnalyticsManager::Builder::Builder(std::string_view eventName) : name(RemoveSpaces(eventName)) {}

AnalyticsManager::Builder& AnalyticsManager::Builder::Add(std::string_view paramName, Json value) {
  parameters.Set(RemoveSpaces(paramName), std::move(value));
  return *this;
}

// The parameters are moved out, so a second Send on the same builder would log the name without
// them.
void AnalyticsManager::Builder::Send() { Service<AnalyticsLog>().LogEvent(name, std::exchange(parameters, {})); }

void AnalyticsManager::SetUserProperty(std::string_view name, std::string_view value) {
  LogDebug("User property {} is {}", name, value);
  Service<AnalyticsLog>().SetUserProperty(name, value);
}

Routine AnalyticsManager::Init() {
  if (isReady) co_return;
  co_await NextFrame();
  // If this is false, a later Init checks again.
  isReady = Service<AnalyticsLog>().IsAvailable();
  if (!isReady) LogWarning("The analytics log cannot be written");
}

}  // namespace lumo::platform
