/*
 * Splits drawings into artworks, measures where each has ink, and collects the variants to bake.
 * Read fills `drawings` and `drawn`, which the lookups then read without a lock; `fromStock` and
 * `variants` keep growing under the mutex. Use records a variant by its GUID along with the
 * packages that want it, and AddTo hands all of them to Packages. AddTo takes no lock, so the
 * calls to Use must be over by then. Artworks and drawings are pointed to from elsewhere, which
 * works because map nodes do not move.
 */
#include "baker/Pictures.h"

#include <fmt/format.h>

#include <sstream>

#include "baker/Packages.h"
#include "baker/Parallel.h"
#include "baker/Raster.h"
#include "baker/Sources.h"
#include "engine/render/PictureFormat.h"

namespace lumo::baker {
namespace {

// Part of the cache keys of both measured ink and finished pictures, so raising it has both made
// anew.
constexpr int kVersion = 1;
constexpr std::string_view kStockPrefix = "stock:";
constexpr double kStockHeight = 1.2;           // world units
constexpr double kStockMeasuringDensity = 12;  // pixels for each of a stock picture's 32 units

std::string DrawingName(const SourceFile& file) { return file.package + "/" + file.name; }

/// Changes with the picture format, whose results are cached.
Key FormatKey() {
  // The encoded sample becomes part of the key, so an encoder that writes other bytes for it
  // misses the cache. It is one column wider than kTileSpan to take in more than a single span.
  Bitmap sample(kTileSpan + 1, 8);
  for (int x = 0; x < sample.width; ++x) sample.At(x, x % sample.height) = {static_cast<uint8_t>(x), 0, 0, 255};
  return Key("picture", kVersion).Add(EncodePicture(sample, {1, 1}));
}

// Given both sizes, each axis is stretched on its own; given one, the proportions stay. Ink of 200
// by 100 SVG units is 2 by 1 in the world, so height 3 gives a scale of 3 and a size of 6 by 3.
// With neither, a drawing keeps its size and a stock picture is brought to kStockHeight.
Point ScaleFor(const Artwork& artwork, const Look& look) {
  const Point drawnSize = artwork.ink.Size() / kSvgUnitsPerUnit;
  if (look.width && look.height) return Point(*look.width, *look.height) / drawnSize;
  if (look.width) return Point(*look.width / drawnSize.x);
  if (look.height) return Point(*look.height / drawnSize.y);
  return Point(artwork.drawing ? 1 : kStockHeight / drawnSize.y);
}

/// "package/file/Group" for a sprite as drawn, else for example "package/file/Group@height=2,teal=pink".
std::string VariantGuid(const Artwork& artwork, const Look& look, const Recolor& recolor) {
  // Recolor is a sorted map, so the same swaps spell the same GUID in whatever order they were
  // written.
  std::vector<std::string> changes;
  if (look.width) changes.push_back(fmt::format("width={:g}", *look.width));
  if (look.height) changes.push_back(fmt::format("height={:g}", *look.height));
  for (const auto& [from, to] : recolor) changes.push_back(fmt::format("{}={}", from, to));
  return changes.empty() ? artwork.guid : fmt::format("{}@{}", artwork.guid, fmt::join(changes, ","));
}

/// With the one package that needs it; else with its drawing, or for a stock picture in the common package.
std::string HomeOf(const Artwork& artwork, std::set<std::string> usedBy) {
  // The tests do not count beside another user: with the tests and one more package, the sprite
  // goes to that package. Used by the tests alone, it stays with them.
  if (usedBy.size() > 1) usedBy.erase(std::string(kTestsPackage));
  if (usedBy.size() == 1) return *usedBy.begin();
  return artwork.drawing ? artwork.drawing->file->package : std::string(kCommonPackage);
}

}  // namespace

Pictures::Pictures(const Palette& palette, const Cache& cache, const std::filesystem::path& stockFile)
    : palette(palette), cache(cache), stock(stockFile, cache) {}

void Pictures::Read(const Sources& sources, Mistakes& mistakes) {
  const std::vector<const SourceFile*> files = sources.OfKind(".svg");
  // Sized beforehand, so that each thread writes to a slot of its own.
  std::vector<Drawing> parsed(files.size());
  ParallelFor(files.size(), [&](size_t i) { parsed[i] = Drawing::Parse(*files[i], palette, mistakes); });

  std::vector<Artwork*> artworks;
  for (Drawing& next : parsed) {
    const SourceFile& file = *next.file;
    // Runs on one thread in the order of the files, so the first drawing of a name is kept.
    // try_emplace does not move from `next` when the name is taken.
    const auto [entry, isNew] = drawings.try_emplace(DrawingName(file), std::move(next));
    if (!isNew) {
      mistakes.Add(Duplicate({&file}, "drawing", entry->first, {entry->second.file}));
      continue;
    }
    for (const auto& [id, group] : entry->second.groups) {
      const std::string guid = entry->first + "/" + id;
      artworks.push_back(&(drawn[guid] = {guid, &entry->second, group, {}, Point(0)}));
    }
  }
  ParallelFor(artworks.size(), [&](size_t i) {
    Artwork& artwork = *artworks[i];
    mistakes.Attempt([&] { Measure(artwork, artwork.group.density * kPixelsPerUnit / kSvgUnitsPerUnit); });
    // Each group is baked as drawn, even if nothing names it.
    Use(artwork, {}, artwork.drawing->file->package);
  });
}

void Pictures::Measure(Artwork& artwork, double pixelsPerSvgUnit) const {
  const Point anywhere = artwork.group.pivot.value_or(Point(0));
  artwork.ink = {anywhere - 0.5, anywhere + 0.5};  // a group that paints nothing is one clear pixel
  const std::string markup = Markup(artwork, {});
  // The result passes through the cache as text. A group without ink yields an empty text, which
  // fails to parse below and so leaves the one-pixel box in place.
  std::istringstream numbers(cache.Get(Key("ink", kVersion).Add(markup).Add(pixelsPerSvgUnit), [&]() -> std::string {
    try {
      const Box ink = MeasureInk(markup, pixelsPerSvgUnit);
      return ink.Empty() ? "" : fmt::format("{} {} {} {}", ink.min.x, ink.min.y, ink.max.x, ink.max.y);
    } catch (const std::runtime_error& error) {
      throw Mistake(artwork.group.place, fmt::format("cannot draw '{}': {}", artwork.guid, error.what()));
    }
  }));
  if (Box ink; numbers >> ink.min.x >> ink.min.y >> ink.max.x >> ink.max.y) artwork.ink = ink;
  // Has to follow the reading of the ink, whose middle is the pivot when the group sets none.
  artwork.pivot = artwork.group.pivot.value_or(artwork.ink.Middle());
}

std::string Pictures::Markup(const Artwork& artwork, const Recolor& recolor) const {
  return fmt::format("<style>{}</style>{}", palette.StyleSheet(artwork.group.classes, recolor), artwork.group.markup);
}

const Drawing* Pictures::DrawingBeside(const SourceFile& file) const {
  const auto found = drawings.find(DrawingName(file));
  return found == drawings.end() ? nullptr : &found->second;
}

const Artwork& Pictures::FindArtwork(const Yaml& name) {
  const std::string& text = name.Text();
  if (text.starts_with(kStockPrefix)) return FindStock(name);
  const SourceFile& file = *name.Where().file;
  // A name without a slash means a group of the drawing beside the file: "Body" written in package
  // shop, file door, is looked up as "shop/door/Body".
  const std::string beside = DrawingName(file) + "/";
  if (const Artwork* found = FindInPackages(drawn, file, text.find('/') == text.npos ? beside + text : text)) {
    return *found;
  }
  std::vector<std::string> known;
  for (const auto& [guid, artwork] : drawn) {
    known.push_back(guid.starts_with(beside) ? guid.substr(beside.size()) : ShortName(guid, file));
  }
  throw Unknown(name.Where(), "sprite", text, known);
}

const Artwork& Pictures::FindStock(const Yaml& name) {
  {
    // The lock is let go while the picture is fetched and measured, so other threads need not
    // wait. Two threads may then measure the same picture; try_emplace keeps the first, and both
    // return that one.
    const std::lock_guard lock(mutex);
    if (const auto known = fromStock.find(name.Text()); known != fromStock.end()) return known->second;
  }
  Artwork artwork;
  artwork.guid = name.Text();
  artwork.group.place = name.Where();
  artwork.group.markup = stock.Markup(name.Text().substr(kStockPrefix.size()), name.Where());
  // Over 32 units this comes to 384 pixels.
  Measure(artwork, kStockMeasuringDensity);
  const std::lock_guard lock(mutex);
  return fromStock.try_emplace(name.Text(), std::move(artwork)).first->second;
}

std::pair<const Drawing*, Box> Pictures::FindMark(const Yaml& name) const {
  const std::string& text = name.Text();
  const SourceFile& file = *name.Where().file;
  const size_t slash = text.rfind('/');
  const Drawing* drawing =
      slash == text.npos ? DrawingBeside(file) : FindInPackages(drawings, file, text.substr(0, slash));
  if (!drawing) throw Mistake(name.Where(), fmt::format("unknown mark '{}': there is no such drawing", text));
  // Without a slash, npos + 1 wraps to 0 and the whole text is the id.
  const std::string id = text.substr(slash + 1);
  const auto mark = drawing->marks.find(id);
  if (mark == drawing->marks.end()) throw Unknown(name.Where(), "mark", id, NamesOf(drawing->marks));
  return {drawing, mark->second};
}

BakedSprite Pictures::Use(const Artwork& artwork, const Look& look, const std::string& package) {
  // Swaps that change nothing here are dropped before the GUID is made, so that looks with the
  // same result share one variant.
  Recolor recolor = look.recolor;
  std::erase_if(recolor,
                [&](auto& swap) { return swap.first == swap.second || !artwork.group.classes.contains(swap.first); });
  BakedSprite sprite{VariantGuid(artwork, look, recolor), &artwork, ScaleFor(artwork, look), {}};
  // Ink from (0, 0) to (200, 100) with its pivot at (100, 100) gives x from -1 to 1 and y from 0
  // to 1, since ToWorld turns y upwards.
  sprite.bounds.Add(artwork.ink, [&](Point point) { return ToWorld(point - artwork.pivot) * sprite.scale; });

  const std::lock_guard lock(mutex);
  Variant& variant = variants.try_emplace(sprite.guid, Variant{sprite, std::move(recolor), {}}).first->second;
  variant.usedBy.insert(package);
  return sprite;
}

void Pictures::AddTo(Packages& packages) const {
  const Key format = FormatKey();
  for (const auto& [guid, variant] : variants) {
    const Artwork& artwork = *variant.sprite.artwork;
    const Box& bounds = variant.sprite.bounds;
    // The pivot as a fraction of the size, from the lower left: bounds of -1..1 by 0..1 give (0.5,
    // 0).
    const Point pivot = -bounds.min / bounds.Size();
    const PictureFrame frame{static_cast<float>(bounds.Size().x), static_cast<float>(bounds.Size().y),
                             static_cast<float>(pivot.x), static_cast<float>(pivot.y)};
    const glm::ivec2 pixels = glm::max(glm::round(bounds.Size() * (kPixelsPerUnit * artwork.group.density)), 1.0);
    std::string markup = Markup(artwork, variant.recolor);

    Key key = format;
    key.Add(markup).Add(artwork.group.density).Add(frame.width).Add(frame.height).Add(pivot.x).Add(pivot.y);
    const std::string package = HomeOf(artwork, variant.usedBy);
    packages.List(package, "sprites", guid, PictureEntry(guid));
    // Runs later, if at all, and refers to an artwork in this object's maps, so the Pictures must
    // outlive the writing of the packages.
    packages.Add(package, PictureEntry(guid), key, [&artwork, markup = std::move(markup), pixels, frame] {
      try {
        return EncodePicture(Rasterize(markup, artwork.ink, pixels.x, pixels.y), frame);
      } catch (const std::runtime_error& error) {
        throw Mistake(artwork.group.place, fmt::format("cannot draw '{}': {}", artwork.guid, error.what()));
      }
    });
  }
}

}  // namespace lumo::baker
