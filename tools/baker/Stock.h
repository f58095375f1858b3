#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "baker/Cache.h"
#include "baker/Mistakes.h"

namespace lumo::baker {

/// The installed collection of stock pictures. It is large, so it is only parsed for a picture that is not cached.
class Stock {
 public:
  Stock(const std::filesystem::path& iconsFile, const Cache& cache);

  /// The picture's SVG markup. Safe to call from several threads.
  std::string Markup(const std::string& name, const Place& namedAt) const;

 private:
  void Parse() const;

  const Cache& cache;
  std::string collection;
  Key key{"stock", 1};
  mutable std::once_flag parsed;
  mutable std::map<std::string, std::string> pictures;
};

}  // namespace lumo::baker
