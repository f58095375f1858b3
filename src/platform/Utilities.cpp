/*
 * Runs downloads and connection checks as routines on the plug-in manager's host and hands the
 * results to callbacks. A file lookup goes from the data folder to the server and then to the
 * shipped assets; a download is written back, so that a later lookup can end at the first step.
 */
#include "platform/Utilities.h"

#include "engine/assets/Assets.h"
#include "engine/system/Environment.h"
#include "engine/system/Files.h"
#include "platform/OnlineServices.h"
#include "platform/PluginManager.h"

namespace lumo::platform::Utilities {
namespace {

// 16 << 20 is 16,777,216 bytes; it caps cached reads as well as downloads.
constexpr HttpLimits kFileLimits{.bytes = 16 << 20};

// The parameters are taken by value because the routine outlives the call that started it, and
// references could dangle across co_await.
Routine Fetch(std::string server, std::string path, DataHandler callback) {
  if (!IsSafeRelativePath(path)) co_return callback(std::nullopt);
  if (auto cached = SafeFolder(Env().dataDir).Read(path, kFileLimits.bytes)) co_return callback(std::move(cached));
  if (Service<Http>().IsReachable()) {
    const HttpRequest request = Service<Http>().Get(server + "/" + path, kFileLimits);
    co_await request.Finished();
    // A failed request falls through to the shipped assets below.
    if (request.Succeeded()) {
      // The result of saving is ignored: the caller still gets the data if the write fails.
      SaveDataInPersistantStorage(path, request.Body());
      co_return callback(std::string(request.Body()));
    }
  }
  callback(std::optional<std::string>(Service<Assets>().Read(path)));
}

}  // namespace

Routine GET(std::string url, std::function<void(const HttpRequest&)> callback) {
  const HttpRequest request = Service<Http>().Get(std::move(url), kFileLimits);
  co_await request.Finished();
  callback(request);
}

Routine checkInternetConnection(std::function<void(bool)> callback) {
  // The first success ends the search; an empty list answers false without sending a request.
  for (const std::string& address : Service<OnlineServices>().probeAddresses) {
    const HttpRequest request = Service<Http>().Get(address, kFileLimits);
    co_await request.Finished();
    if (request.Succeeded()) co_return callback(true);
  }
  callback(false);
}

RoutineHandle StartRoutine(Routine routine) { return PluginManager::Instance()->StartRoutine(std::move(routine)); }

void GetDataFromCacheOrInternetOrAssets(std::string server, std::string path, DataHandler callback) {
  StartRoutine(Fetch(std::move(server), std::move(path), std::move(callback)));
}

void SendGetRequest(std::string url, std::function<void(const HttpRequest&)> callback) {
  StartRoutine(GET(std::move(url), std::move(callback)));
}

void CheckInternetConnection(std::function<void(bool)> callback) {
  StartRoutine(checkInternetConnection(std::move(callback)));
}

bool SaveDataInPersistantStorage(const std::string& path, std::string_view bytes) {
  return IsSafeRelativePath(path) && SafeFolder(Env().dataDir).Write(path, bytes, Durability::Scratch);
}

}  // namespace lumo::platform::Utilities
