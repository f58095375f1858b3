#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Type.h"

namespace lumo {

/// A baked film, by its name.
class Film {
 public:
  static constexpr FieldKind kFieldKind = FieldKind::Film;

  Film() = default;
  explicit Film(std::string_view name) : name(name) {}

  /// The film of that name, or an empty one if there is none.
  static Film Find(std::string_view name);

  const std::string& Name() const { return name; }
  explicit operator bool() const { return !name.empty(); }
  bool operator==(const Film&) const = default;

  /// The name of the package entry that holds the film's MP4 file.
  std::string Entry() const { return "film:" + name; }

 private:
  std::string name;
};

}  // namespace lumo
