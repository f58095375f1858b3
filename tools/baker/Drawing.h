#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "baker/Box.h"
#include "baker/Mistakes.h"

namespace lumo::baker {

class Palette;

/// An SVG file taken apart into sprite groups and marks. All places are in SVG units.
struct Drawing {
  /// One top-level group with all that it refers to, so that it is rendered and cached apart from the others.
  struct Group {
    Place place;
    std::string markup;
    std::set<std::string> classes;
    std::optional<Point> pivot;
    double density = 1;
  };

  static Drawing Parse(const SourceFile& file, const Palette& palette, Mistakes& mistakes);

  const SourceFile* file = nullptr;
  Point origin{0};
  std::map<std::string, Group, std::less<>> groups;
  std::map<std::string, Box, std::less<>> marks;
};

}  // namespace lumo::baker
