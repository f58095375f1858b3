/*
 * Turns CSS text into a table of classes, filled once by the constructor, and answers from it with
 * a small style sheet, a colour as four numbers or a checked map of swaps. Names that come from
 * YAML pass through RuleOf, which throws and offers the known names, whereas StyleSheet leaves out
 * a class it does not know.
 */
#include "baker/Palette.h"

#include <fmt/format.h>

#include <charconv>

#include "baker/Text.h"

namespace lumo::baker {
namespace {

constexpr std::string_view kColorForms = R"(a palette class, "#rrggbb", "#rrggbbaa" or [class, alpha])";

std::string WithoutComments(std::string_view css) {
  std::string text(css);
  // An unclosed comment swallows the rest of the text. The search resumes at `start` because
  // erasing has pulled the remaining text up to there.
  for (size_t start = text.find("/*"); start != text.npos; start = text.find("/*", start)) {
    const size_t end = text.find("*/", start);
    text.erase(start, end == text.npos ? end : end + 2 - start);
  }
  return text;
}

std::optional<std::array<double, 4>> ParseHex(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::array<double, 4> color{0, 0, 0, 1};
  // Seven characters give 3 channels and nine give 4, so alpha stays 1 unless it has digits of its
  // own: "#ff8000" becomes 1, 0.502, 0, 1.
  for (size_t channel = 0; channel < text.size() / 2; ++channel) {
    const char* digits = text.data() + 1 + channel * 2;
    unsigned value = 0;
    if (std::from_chars(digits, digits + 2, value, 16).ptr != digits + 2) return std::nullopt;
    color[channel] = value / 255.0;
  }
  return color;
}

std::string_view Property(std::string_view declarations, std::string_view name) {
  for (std::string_view declaration : Split(declarations, ";")) {
    const auto words = Split(declaration, ": \t\r\n");
    if (words.size() == 2 && words[0] == name) return words[1];
  }
  return {};
}

}  // namespace

Palette::Palette(std::string_view css) {
  const std::string text = WithoutComments(css);
  for (std::string_view rule : Split(text, "}")) {
    const size_t brace = rule.find('{');
    if (brace == rule.npos) continue;
    for (std::string_view selector : Split(rule.substr(0, brace))) {
      if (!selector.starts_with('.')) continue;
      // `rules.size()` is read before the class goes in, so orders count up from 0 by first
      // appearance. A class met again keeps its order and gains the further declarations.
      Rule& known = rules.try_emplace(std::string(selector.substr(1)), Rule{rules.size(), ""}).first->second;
      known.declarations.append(rule.substr(brace + 1)).append(";");
    }
  }
}

std::string Palette::StyleSheet(const std::set<std::string>& used, const Recolor& recolor) const {
  std::map<size_t, std::string> inOrder;
  for (const std::string& name : used) {
    const auto rule = rules.find(name);
    if (rule == rules.end()) continue;
    const auto swap = recolor.find(name);
    const Rule& painted = swap == recolor.end() ? rule->second : rules.at(swap->second);
    // The markup still names the old class, so the name and order stay and just the declarations
    // are swapped. Order matters because in CSS the later of two equally specific rules wins.
    inOrder[rule->second.order] = fmt::format(".{}{{{}}}", name, painted.declarations);
  }
  std::string sheet;
  for (const auto& [order, rule] : inOrder) sheet += rule;
  return sheet;
}

const Palette::Rule& Palette::RuleOf(const Yaml& name) const {
  const auto rule = rules.find(name.Text());
  if (rule == rules.end()) throw Unknown(name.Where(), "palette class", name.Text(), Names());
  return rule->second;
}

std::array<double, 4> Palette::ReadColor(const Yaml& value) const {
  if (value.IsList() && value.Items().size() == 2) {
    std::array<double, 4> color = ReadColor(value.Items()[0]);
    // The written alpha replaces the colour's own instead of multiplying it.
    color[3] = value.Items()[1].Number();
    return color;
  }
  if (!value.IsScalar()) throw value.Expected(kColorForms);
  if (value.Text().starts_with('#')) {
    if (const auto color = ParseHex(value.Text())) return *color;
    throw value.Expected(kColorForms);
  }
  const std::string& declarations = RuleOf(value).declarations;
  auto color = ParseHex(Property(declarations, "fill"));
  if (!color) color = ParseHex(Property(declarations, "stroke"));
  if (!color) throw value.Expected("a palette class that has a colour");
  (*color)[3] *= ParseNumber(Property(declarations, "fill-opacity")).value_or(1);
  return *color;
}

Recolor Palette::ReadRecolor(const Yaml& value) const {
  Recolor recolor;
  for (const auto& [from, to] : value.Entries()) {
    RuleOf(from);
    RuleOf(to);
    recolor[from.Text()] = to.Text();
    const std::string shade = from.Text() + "-d";
    // With teal: pink, teal-d becomes pink-d, or pink if there is no pink-d. An entry written for
    // teal-d itself wins in either order: try_emplace leaves it alone, and the assignment above
    // overwrites the derived one.
    if (Has(shade)) recolor.try_emplace(shade, Has(to.Text() + "-d") ? to.Text() + "-d" : to.Text());
  }
  return recolor;
}

}  // namespace lumo::baker
