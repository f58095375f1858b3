/*
 * Parses an SVG file into marks, which are boxes with an id, and groups, each written out as
 * markup that stands alone. Reader loads the document, takes the marks out, indexes ids and
 * styles, checks the names used and then reads each top-level <g> that has an id. That order
 * matters: the index must not hold elements that are about to be removed, and both the checks and
 * the groups rely on it. For each group, WithAllItNeeds follows references through the index to
 * find what must be copied along.
 */
#include "baker/Drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>
#include <pugixml.hpp>
#include <sstream>

#include "baker/Palette.h"
#include "baker/Text.h"

namespace lumo::baker {
namespace {

using Element = pugi::xml_node;

bool Is(Element element, std::string_view name) { return element.name() == name; }

// Visits an element before its children, an order on which TakeOutMarks relies when it removes
// nested marks.
template <class Visit>
void ForEachElement(Element element, const Visit& visit) {
  visit(element);
  for (Element child : element.children()) {
    if (child.type() == pugi::node_element) ForEachElement(child, visit);
  }
}

std::vector<std::string_view> ClassesOf(Element element) { return Split(element.attribute("class").value()); }

/// Whether an attribute of the <svg> element says how its groups are painted.
bool IsInherited(std::string_view attribute) {
  return attribute == "class" || attribute == "style" || attribute.starts_with("fill") ||
         attribute.starts_with("stroke") || attribute.starts_with("font") || attribute.starts_with("text");
}

/// The ids that an element names in `href="#id"` and `url(#id)`.
std::vector<std::string_view> ReferencesOf(Element element) {
  std::vector<std::string_view> ids;
  const auto addUrls = [&](std::string_view text) {
    for (size_t at = text.find("url(#"); at != text.npos; at = text.find("url(#", at + 1)) {
      // The 5 is the length of `url(#`. In `url(#glow)` the bracket closes at 9, so 9 - 0 - 5 = 4
      // characters are taken: `glow`.
      ids.push_back(text.substr(at + 5, text.find(')', at) - at - 5));
    }
  };
  for (pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view value = attribute.value();
    // Matching the end of the name covers `xlink:href` as well as `href`.
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) ids.push_back(value.substr(1));
    addUrls(value);
  }
  if (Is(element, "style")) addUrls(element.text().get());
  return ids;
}

glm::dmat3 Translation(double x, double y) { return {1, 0, 0, 0, 1, 0, x, y, 1}; }

glm::dmat3 TransformStep(std::string_view name, std::vector<double> n) {
  const size_t given = n.size();
  // Numbers left out become 0, so `translate(5)` moves only along x and `rotate(90)` turns about
  // the origin.
  n.resize(6);
  if (name == "translate") return Translation(n[0], n[1]);
  // With one number it serves both axes: `scale(2)` takes n[0] twice, while `scale(2, 3)` takes
  // n[1] for y.
  if (name == "scale") return {n[0], 0, 0, 0, n[given > 1], 0, 0, 0, 1};
  if (name == "matrix") return {n[0], n[1], 0, n[2], n[3], 0, n[4], n[5], 1};
  if (name != "rotate") return glm::dmat3(1);
  const double sine = std::sin(glm::radians(n[0])), cosine = std::cos(glm::radians(n[0]));
  // Read from right to left: the centre goes to the origin, the turn is made, and the centre goes
  // back. `rotate(90, 10, 0)` takes (11, 0) to (1, 0), then (0, 1), then (10, 1).
  return Translation(n[1], n[2]) * glm::dmat3(cosine, sine, 0, -sine, cosine, 0, 0, 0, 1) * Translation(-n[1], -n[2]);
}

/// From an element's own coordinates to the drawing's.
glm::dmat3 TransformOf(Element element) {
  if (!element) return glm::dmat3(1);
  // Outer transforms stand on the left and so act last. Steps within one attribute follow the same
  // rule: `translate(10 0) scale(2)` takes (1, 1) to (2, 2) and then to (12, 2).
  glm::dmat3 transform = TransformOf(element.parent());
  for (std::string_view step : Split(element.attribute("transform").value(), ")")) {
    const auto words = Split(step, "( \t\r\n,");
    // Blanks after the last bracket form a step without words.
    if (words.empty()) continue;
    std::vector<double> numbers;
    for (size_t i = 1; i < words.size(); ++i) numbers.push_back(ParseNumber(words[i]).value_or(0));
    transform *= TransformStep(words[0], std::move(numbers));
  }
  return transform;
}

class Reader {
 public:
  Reader(const SourceFile& file, const Palette& palette, Mistakes& mistakes)
      : file(file), palette(palette), mistakes(mistakes) {
    for (size_t at = file.bytes.find('\n'); at != std::string::npos; at = file.bytes.find('\n', at + 1)) {
      lineEnds.push_back(static_cast<ptrdiff_t>(at));
    }
  }

  void ReadInto(Drawing& drawing) {
    const pugi::xml_parse_result parsed = document.load_buffer(file.bytes.data(), file.bytes.size());
    if (!parsed) throw Unreadable(At(parsed.offset), fmt::format("not valid SVG: {}", parsed.description()));
    svg = document.document_element();
    // Comes before the index and the checks, so that the class `mark` needs no palette entry and
    // no mark is drawn as part of a group.
    TakeOutMarks(drawing);
    IndexIdsAndStyles();
    ForEachElement(svg, [&](Element element) { CheckNames(element); });
    drawing.origin = ReadPoint(svg, "data-origin").value_or(Point(0));
    for (Element element : svg.children("g")) {
      if (!element.attribute("id")) continue;
      mistakes.Attempt([&] { drawing.groups.emplace(element.attribute("id").value(), ReadGroup(element)); });
    }
  }

 private:
  Place At(ptrdiff_t offset) const {
    return {&file, static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin()) + 1};
  }
  Place At(Element element) const { return At(element.offset_debug()); }

  void TakeOutMarks(Drawing& drawing) {
    std::map<std::string, Place> places;
    std::vector<Element> marks;
    ForEachElement(svg, [&](Element element) {
      if (std::ranges::count(ClassesOf(element), "mark") > 0) marks.push_back(element);
    });
    for (Element mark : marks) {
      mistakes.Attempt([&] {
        const std::string id = mark.attribute("id").value();
        const auto [first, isNew] = places.try_emplace(id, At(mark));
        if (!isNew) throw Duplicate(At(mark), "mark", id, first->second);
        drawing.marks[id] = MarkBox(mark);
      });
    }
    // Done only after the boxes are measured, since MarkBox needs the parents' transforms. Going
    // backwards removes a nested mark before the one around it; the other way round, its handle
    // would point to a node already destroyed.
    std::for_each(marks.rbegin(), marks.rend(), [](Element mark) { mark.parent().remove_child(mark); });
  }

  Box MarkBox(Element mark) const {
    const auto pair = [&](const char* x, const char* y) {
      return Point(mark.attribute(x).as_double(), mark.attribute(y).as_double());
    };
    Box own;
    if (Is(mark, "rect")) {
      own = {pair("x", "y"), pair("x", "y") + pair("width", "height")};
    } else if (Is(mark, "circle") || Is(mark, "ellipse")) {
      const Point radius = Is(mark, "circle") ? pair("r", "r") : pair("rx", "ry");
      own = {pair("cx", "cy") - radius, pair("cx", "cy") + radius};
    }
    // `own` is still empty for any other element, and a negative width or radius makes it empty
    // too.
    if (own.Empty() || !mark.attribute("id")) {
      throw Mistake(At(mark), "expected a mark to be a rect, circle or ellipse with an id");
    }
    Box box;
    // The corners are moved, not the outline, so the box can be larger than the shape: a circle of
    // radius 10 turned by 45 degrees gets a box about 14.1 to each side.
    box.Add(own, [transform = TransformOf(mark)](Point point) { return Point(transform * glm::dvec3(point, 1)); });
    return box;
  }

  void IndexIdsAndStyles() {
    ForEachElement(svg, [&](Element element) {
      if (Is(element, "style")) styles.push_back(element);
      const std::string_view id = element.attribute("id").value();
      if (id.empty()) return;
      const auto [first, isNew] = byId.try_emplace(id, element);
      // The first element keeps the id, so references to it lead there.
      if (!isNew) mistakes.Add(Duplicate(At(element), "id", id, At(first->second)));
    });
  }

  void CheckNames(Element element) {
    for (std::string_view name : ClassesOf(element)) {
      // A class need not be in the palette if one of the drawing's own <style> elements defines
      // it.
      const auto defines = [&](Element style) { return Palette(style.text().get()).Has(name); };
      if (palette.Has(name) || std::ranges::any_of(styles, defines)) continue;
      mistakes.Add(Unknown(At(element), "palette class", name, palette.Names()));
    }
    for (std::string_view id : ReferencesOf(element)) {
      if (!byId.contains(id)) mistakes.Add(Unknown(At(element), "id", id, NamesOf(byId)));
    }
  }

  // A missing attribute gives nullopt, so the caller can choose a default; one that is present but
  // malformed throws.
  std::optional<Point> ReadPoint(Element element, const char* name) const {
    if (!element.attribute(name)) return std::nullopt;
    const auto words = Split(element.attribute(name).value());
    if (words.size() != 2 || !ParseNumber(words[0]) || !ParseNumber(words[1])) {
      throw Mistake(At(element), fmt::format(R"(expected {}="x y")", name));
    }
    return Point(*ParseNumber(words[0]), *ParseNumber(words[1]));
  }

  Drawing::Group ReadGroup(Element element) const {
    Drawing::Group group;
    group.place = At(element);
    // The group's own pivot comes first, then the one on <svg>; without either it stays unset.
    group.pivot = ReadPoint(element.attribute("data-pivot") ? element : svg, "data-pivot");
    group.density = element.attribute("data-density").as_double(1);
    // Written as a negation so that NaN fails as well. Text that is no number reads as 0 and is
    // refused too, while a missing attribute gives 1.
    if (!(group.density > 0)) throw Mistake(group.place, "expected data-density to be a number above 0");

    const std::vector<Element> parts = WithAllItNeeds(element);
    pugi::xml_document alone;
    Element whole = alone.append_child("g");
    // The <svg> element itself is not copied, so the wrapping <g> carries the painting attributes
    // that the group would have inherited from it.
    for (pugi::xml_attribute attribute : svg.attributes()) {
      if (IsInherited(attribute.name())) whole.append_copy(attribute);
    }
    Element defs = whole.append_child("defs");
    // Starts at 1 because parts[0] is the group itself, which follows after the defs.
    for (size_t i = 1; i < parts.size(); ++i) defs.append_copy(parts[i]);
    whole.append_copy(element);

    ForEachElement(whole, [&](Element inner) {
      for (std::string_view name : ClassesOf(inner)) group.classes.emplace(name);
    });
    std::ostringstream markup;
    whole.print(markup, "", pugi::format_raw);
    group.markup = std::move(markup).str();
    return group;
  }

  /// The group itself, then the file's styles and whatever any of those refers to.
  std::vector<Element> WithAllItNeeds(Element group) const {
    std::vector<Element> parts{group};
    const auto include = [&](Element wanted) {
      // An element inside one already listed is copied along with it and needs no entry of its
      // own. This also ends circular references: if a refers to b and b to a, the second visit to
      // a adds nothing.
      for (Element outer = wanted; outer; outer = outer.parent()) {
        if (std::ranges::count(parts, outer) > 0) return;
      }
      parts.push_back(wanted);
    };
    std::ranges::for_each(styles, include);
    // NOLINTNEXTLINE(modernize-loop-convert): parts grows inside the loop, so an iterator would dangle
    for (size_t i = 0; i < parts.size(); ++i) {
      ForEachElement(parts[i], [&](Element element) {
        for (std::string_view id : ReferencesOf(element)) {
          // An unknown id is passed over here, as CheckNames has already reported it.
          if (const auto found = byId.find(id); found != byId.end()) include(found->second);
        }
      });
    }
    return parts;
  }

  const SourceFile& file;
  const Palette& palette;
  Mistakes& mistakes;
  std::vector<ptrdiff_t> lineEnds;
  pugi::xml_document document;
  Element svg;
  // The keys are views into `document`, which must therefore outlive the map and keep these
  // attributes unchanged.
  std::map<std::string_view, Element> byId;
  std::vector<Element> styles;
};

}  // namespace

Drawing Drawing::Parse(const SourceFile& file, const Palette& palette, Mistakes& mistakes) {
  Drawing drawing;
  // The drawing and the places in its groups point to `file`, which must outlive them. This is set
  // before reading, so it holds even if the SVG cannot be parsed.
  drawing.file = &file;
  mistakes.Attempt([&] { Reader(file, palette, mistakes).ReadInto(drawing); });
  return drawing;
}

}  // namespace lumo::baker
