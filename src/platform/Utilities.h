#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/system/Http.h"

/// Network and storage helpers. Their routines run on the plug-in's host, and their paths lie inside the data folder.
namespace lumo::platform::Utilities {

using DataHandler = std::function<void(std::optional<std::string>)>;

RoutineHandle StartRoutine(Routine routine);

/// The handler gets the cached file, else the server's (which is then cached), else the shipped one, else none.
void GetDataFromCacheOrInternetOrAssets(std::string server, std::string path, DataHandler callback);

/// The handler gets the request when it is over, whether it succeeded or not.
void SendGetRequest(std::string url, std::function<void(const HttpRequest&)> callback);
Routine GET(std::string url, std::function<void(const HttpRequest&)> callback);

/// Tries the probe addresses in turn until one answers.
void CheckInternetConnection(std::function<void(bool)> callback);
Routine checkInternetConnection(std::function<void(bool)> callback);

bool SaveDataInPersistantStorage(const std::string& path, std::string_view bytes);
inline bool SaveTextInPersistantStorage(const std::string& path, std::string_view text) {
  return SaveDataInPersistantStorage(path, text);
}

}  // namespace lumo::platform::Utilities
