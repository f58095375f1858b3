/*
 * Fetches packages over HTTP into the data folder and opens them from there.
 * DownloadOrLoadAssetPackage goes to the network only when the file is missing; LoadAsset and
 * GetAssetNames then read the package it opened. LoadSceneFromBundle opens the same file again by
 * loadedPath, for the shared Assets service.
 */
#include "platform/AssetManager.h"

#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/routines/Background.h"
#include "engine/scene/Scene.h"
#include "engine/system/Environment.h"
#include "engine/system/Files.h"
#include "engine/system/Http.h"
#include "engine/system/Log.h"

namespace lumo::platform {
namespace {

constexpr HttpLimits kPackageLimits{.bytes = 256 << 20, .seconds = 600};

// The name is joined to both the address and the folder, so it must be a single path element:
// "rooms/a" is refused.
bool IsFileName(const std::string& name) { return IsSafeRelativePath(name) && name.find('/') == std::string::npos; }

bool IsPackage(std::string_view bytes) {
  try {
    return Package::FromBytes("download", std::string(bytes)) != nullptr;
  } catch (const PackageError&) {
    return false;
  }
}

}  // namespace

AssetManager::AssetManager(std::string uri)
    : uri(std::move(uri)), localStoragePath(Env().dataDir + "/DownloadedAssetBundles") {}

bool AssetManager::IsBundlePresent(const std::string& bundleName) const {
  std::error_code ignored;
  // A mere question creates the folder too, so it is there by the time Download writes its file.
  std::filesystem::create_directories(localStoragePath, ignored);
  return IsFileName(bundleName) && std::filesystem::is_regular_file(PathOf(bundleName), ignored);
}

Routine AssetManager::DownloadOrLoadAssetPackage(std::string name) {
  if (IsFileName(name) && !IsBundlePresent(name)) co_await Download(name);
  // A refused name or a failed download ends here, before the package already open is touched.
  if (!IsBundlePresent(name)) co_return;
  try {
    loadedPath = PathOf(name);
    assetPackage = Package::Open(loadedPath);
  } catch (const PackageError& error) {
    LogWarning("{}", error.what());
    assetPackage.reset();
  }
  co_await NextFrame();
}

Routine AssetManager::Download(std::string name) {
  const HttpRequest request = Service<Http>().Get(uri + name, kPackageLimits);
  while (!request.IsDone()) {
    // Stops at 99 because the body has still to be checked and stored: 0.5 is raised as 50, but
    // 1.0 as 99.
    downloadProgress.Raise(std::min(99, static_cast<int>(request.Progress() * 100)));
    co_await NextFrame();
  }
  // Checking and writing a large body here would hold up the frame. A body that is no package is
  // not written, so the next request for that name downloads again.
  Background job(
      [request, path = PathOf(name)] { return IsPackage(request.Body()) && WriteFile(path, request.Body()); });
  co_await job.Finished();
  if (!job.Take()) LogInfo("No package at {}{}: {}", uri, name, request.Error());
}

std::optional<std::string_view> AssetManager::LoadAsset(std::string_view assetName) const {
  return assetPackage ? assetPackage->Read(assetName) : std::nullopt;
}

std::vector<std::string> AssetManager::GetAssetNames() const {
  if (!assetPackage) return {};
  const std::vector<std::string_view> paths = assetPackage->Paths();
  // These are copies, so the names outlast the package, unlike the views from LoadAsset.
  return {paths.begin(), paths.end()};
}

void AssetManager::LoadSceneFromBundle() {
  for (const std::string& path : GetAssetNames()) {
    if (!path.ends_with(kSceneExtension)) continue;
    // If Assets can already read the scene, nothing is mounted a second time.
    if (!Service<Assets>().Read(path)) Service<Assets>().Mount(Package::Open(loadedPath));
    SwitchToScene(path.substr(0, path.size() - kSceneExtension.size()));
    return;
  }
}

}  // namespace lumo::platform
