#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "baker/Yaml.h"

namespace lumo::baker {

/// Palette classes and the ones that are painted in their stead.
using Recolor = std::map<std::string, std::string, std::less<>>;

/// The classes of palette.css.
class Palette {
 public:
  Palette() = default;
  explicit Palette(std::string_view css);

  bool Has(std::string_view name) const { return rules.contains(name); }
  std::vector<std::string> Names() const { return NamesOf(rules); }

  /// A style sheet for just the `used` classes, so that a new colour re-bakes no picture.
  std::string StyleSheet(const std::set<std::string>& used, const Recolor& recolor) const;

  /// Red, green, blue and alpha from 0 to 1, of a class, "#rrggbb", "#rrggbbaa" or [class, alpha].
  std::array<double, 4> ReadColor(const Yaml& value) const;

  /// The swaps of a `recolor` map, with those of the darker shades.
  Recolor ReadRecolor(const Yaml& value) const;

 private:
  struct Rule {
    size_t order;
    std::string declarations;
  };

  const Rule& RuleOf(const Yaml& name) const;

  std::map<std::string, Rule, std::less<>> rules;
};

}  // namespace lumo::baker
