/*
 * Reads the service addresses from a JSON file once, in the constructor.
 */
#include "platform/OnlineServices.h"

#include "engine/system/Environment.h"
#include "engine/system/Files.h"
#include "engine/system/Json.h"
#include "engine/system/Log.h"

namespace lumo::platform {

OnlineServices::OnlineServices() {
  const std::string path = Env().dataDir + "/services.json";
  // A file that cannot be read counts as an empty object and raises no warning; text that does not
  // parse, or parses to something other than an object, is reported below.
  const Json given = Json::Parse(ReadFile(path).value_or("{}")).value_or(Json());
  if (!given.IsObject()) LogWarning("{} cannot be read; the online services stay off", path);
  webSite = given["webSite"].AsString();
  storePage = given["storePage"].AsString();
  feedbackEndpoint = given["feedbackEndpoint"].AsString();
  supportAddress = given["supportAddress"].AsString();
  promotionEndpoint = given["promotionEndpoint"].AsString();
  globeStorePage = given["globeStorePage"].AsString();
  islandStorePage = given["islandStorePage"].AsString();
  for (const Json& address : given["probeAddresses"].Items()) probeAddresses.push_back(address.AsString());
  // Unlike the addresses, this name and the tag below have defaults, so they are filled even
  // without a file.
  listName = given["listName"].AsString("LumoWorld");
  referralTag = given["referralTag"].AsString("lumoworld");
  linkMarker = given["linkMarker"].AsString();
}

}  // namespace lumo::platform
