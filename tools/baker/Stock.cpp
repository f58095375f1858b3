/*
 * Looks up stock pictures by name in one JSON collection, through the cache. The file is read at
 * construction, but a missing one is only reported when a picture is asked for.
 */
#include "baker/Stock.h"

#include <nlohmann/json.hpp>

#include "engine/system/Files.h"

namespace lumo::baker {

Stock::Stock(const std::filesystem::path& iconsFile, const Cache& cache)
    : cache(cache), collection(ReadFile(iconsFile).value_or("")) {
  // The whole collection is in the key, so a changed file makes every cached picture stale.
  key.Add(collection);
}

std::string Stock::Markup(const std::string& name, const Place& namedAt) const {
  if (collection.empty()) throw Mistake(namedAt, "the stock pictures are not installed");
  return cache.Get(Key(key).Add(name), [&] {
    // Parses once, whichever thread comes first; afterwards the map is only read and needs no
    // lock. If Parse throws, the next call tries again.
    std::call_once(parsed, [this] { Parse(); });
    const auto picture = pictures.find(name);
    if (picture == pictures.end()) throw Unknown(namedAt, "stock picture", name, NamesOf(pictures));
    return picture->second;
  });
}

void Stock::Parse() const {
  nlohmann::json all = nlohmann::json::parse(collection);
  for (const auto& [name, icon] : all["icons"].items()) pictures[name] = icon["body"].get<std::string>();
  for (const auto& [name, alias] : all["aliases"].items()) {
    // The parent has to be in the map already, or at() throws. The reference survives the
    // insertion below, as a std::map does not move its elements.
    const std::string& body = pictures.at(alias["parent"].get<std::string>());
    pictures[name] = alias.value("hFlip", false) ? R"svg(<g transform="scale(-1 1)">)svg" + body + "</g>" : body;
  }
}

}  // namespace lumo::baker
