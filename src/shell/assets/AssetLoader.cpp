#include "shell/assets/AssetLoader.h"

#include <map>

#include "engine/assets/Assets.h"

namespace lumo::shell::AssetLoader {

namespace {

/// The templates of the catalogues by name, the first of each. Packages that arrive later are added when next asked.
struct NameIndex {
  std::map<std::string, std::string, std::less<>> guids;
  std::size_t packagesRead = 0;
};

}  // namespace

std::string GuidOfName(std::string_view name) {
  NameIndex& index = Service<NameIndex>();
  const auto& packages = Service<Assets>().Packages();
  for (; index.packagesRead < packages.size(); ++index.packagesRead) {
    const Package& package = *packages[index.packagesRead];
    const Json catalogue = Json::Parse(package.Read(package.Name()).value_or("")).value_or(Json());
    for (const Json& entry : catalogue["templates"].Items()) {
      index.guids.emplace(entry["name"].AsString(), entry["guid"].AsString());
    }
  }
  const auto found = index.guids.find(name);
  return found == index.guids.end() ? "" : found->second;
}

std::string GuidOfPath(std::string_view path) {
  if (!path.ends_with(kTemplateExtension) || !Service<Assets>().Read(path)) return {};
  return std::string(path.substr(0, path.size() - kTemplateExtension.size()));
}

}  // namespace lumo::shell::AssetLoader
