#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "baker/Drawing.h"
#include "baker/Palette.h"
#include "baker/Stock.h"

namespace lumo::baker {

class Packages;
class Sources;

inline constexpr double kSvgUnitsPerUnit = 100;

/// A step in a drawing as a step in the world.
inline Point ToWorld(Point drawn) { return Point(drawn.x, -drawn.y) / kSvgUnitsPerUnit; }

/// A sprite as it was drawn: a group of a drawing, or a stock picture. Places are in SVG units.
struct Artwork {
  std::string guid;
  const Drawing* drawing = nullptr;  // none for a stock picture
  Drawing::Group group;
  Box ink;
  Point pivot{0};
};

/// How an artwork is to differ from its drawing when it is baked.
struct Look {
  std::optional<double> width, height;  // in world units
  Recolor recolor;
};

/// An artwork at one size and in one set of colours.
struct BakedSprite {
  std::string guid;
  const Artwork* artwork = nullptr;
  Point scale{1};  // against the size at which it was drawn
  Box bounds;      // in world units, about the pivot
};

/// The picture stage: knows every drawing, and bakes each sprite in each look that is asked for.
class Pictures {
 public:
  Pictures(const Palette& palette, const Cache& cache, const std::filesystem::path& stockFile);

  /// Takes the SVG files apart and measures their groups. After this, the rest may be called from several threads.
  void Read(const Sources& sources, Mistakes& mistakes);

  /// What a sprite's name stands for in the file where it was written.
  const Artwork& FindArtwork(const Yaml& name);
  /// The drawing that has the named mark, and the mark's box in it.
  std::pair<const Drawing*, Box> FindMark(const Yaml& name) const;
  const Drawing* DrawingBeside(const SourceFile& file) const;

  /// Has the artwork baked in this look, for the sake of something in `package`.
  BakedSprite Use(const Artwork& artwork, const Look& look, const std::string& package);

  void AddTo(Packages& packages) const;

 private:
  struct Variant {
    BakedSprite sprite;
    Recolor recolor;
    std::set<std::string> usedBy;
  };

  void Measure(Artwork& artwork, double pixelsPerSvgUnit) const;
  const Artwork& FindStock(const Yaml& name);
  std::string Markup(const Artwork& artwork, const Recolor& recolor) const;

  const Palette& palette;
  const Cache& cache;
  Stock stock;
  std::map<std::string, Drawing> drawings;  // by "package/file"
  std::map<std::string, Artwork> drawn;     // by GUID, as are the two below
  std::mutex mutex;                         // guards those two
  std::map<std::string, Artwork> fromStock;
  std::map<std::string, Variant> variants;
};

}  // namespace lumo::baker
