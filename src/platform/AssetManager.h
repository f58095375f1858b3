#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Package.h"
#include "engine/routines/Routine.h"
#include "engine/system/Event.h"

namespace lumo::platform {

/// Downloads asset packages once, keeps them in the data folder, and reads from the one loaded last.
class AssetManager : public Object {
 public:
  /// A package's address is `uri` followed by its name.
  explicit AssetManager(std::string uri);

  /// When nothing can be loaded, the earlier package stays. Only a whole, sound package is stored.
  Routine DownloadOrLoadAssetPackage(std::string name);
  bool IsBundlePresent(const std::string& bundleName) const;

  /// The bytes last until another package is loaded.
  std::optional<std::string_view> LoadAsset(std::string_view assetName) const;
  std::vector<std::string> GetAssetNames() const;

  /// Ends at once, since LoadAsset leaves nothing to wait for.
  static Routine CheckLoadingDone() { return {}; }

  void UnloadAssets() { assetPackage.reset(); }

  /// Switches to the package's first scene, if it has one; the package then stays mounted for the run.
  void LoadSceneFromBundle();

  /// In whole percent, every frame while a download runs.
  Event<int> downloadProgress;

 private:
  Routine Download(std::string name);
  std::string PathOf(const std::string& name) const { return localStoragePath + "/" + name; }

  std::string uri;
  std::string localStoragePath;
  std::string loadedPath;
  std::unique_ptr<Package> assetPackage;
};

}  // namespace lumo::platform
