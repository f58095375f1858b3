#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Package.h"
#include "engine/system/Json.h"
#include "engine/system/Service.h"

namespace lumo {

/// The baked `game.yaml`, in the package "common": {"scenes": [names by index], "packages": [all that must be there]}.
inline constexpr std::string_view kGameSettingsPath = "game.json";

inline constexpr std::string_view kTemplateExtension = ".template";
inline constexpr std::string_view kSceneExtension = ".scene";

inline std::string TemplatePath(std::string_view guid) { return std::string(guid).append(kTemplateExtension); }
inline std::string ScenePath(std::string_view name) { return std::string(name).append(kSceneExtension); }

/// The mounted asset packages. As a Service it starts with every package in the Environment's folders.
class Assets {
 public:
  /// Throws PackageError when a package is damaged.
  Assets();

  /// Throws PackageError when a package that the game's settings list is missing.
  void CheckComplete() const;

  const Package& Mount(std::unique_ptr<Package> package);
  const std::vector<std::unique_ptr<Package>>& Packages() const { return packages; }

  /// Null when it is not mounted.
  const Package* FindPackage(std::string_view name) const;

  /// The entry of the first package that has it. The bytes last for the whole run.
  std::optional<std::string_view> Read(std::string_view path) const;
  /// That package, or null.
  const Package* Holder(std::string_view path) const;

  /// Null when it is missing.
  Json ReadJson(std::string_view path) const;

  /// Lets the system take back the pages of the packages' files that were read since this was last done: what was
  /// read has been turned into pictures, sounds or objects of their own, and what is still read in place (a tune as
  /// it plays) is read again from the file when needed.
  void GiveBackPagesRead() const;

  /// The paths that end in this extension, without it: all template GUIDs or all scene names, say.
  std::vector<std::string> List(std::string_view extension) const;

 private:
  std::vector<std::unique_ptr<Package>> packages;
};

}  // namespace lumo
