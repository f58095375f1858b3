/*
 * Cuts, rewrites and parses text; trimmed and split pieces are views, so the caller's text must
 * outlive them.
 */
#include "engine/system/Strings.h"

#include <charconv>
#include <cmath>

namespace lumo {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  Number number{};
  const char* const end = text.data() + text.size();
  // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): bounded by end
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // from_chars takes neither leading spaces nor a plus sign, and it must stop at the very end, so
  // "12a", an empty text and an overflowing number all give nullopt. isfinite turns away "inf" and
  // "nan".
  return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

}  // namespace

std::string_view Trim(std::string_view text, std::string_view unwanted) {
  const size_t first = text.find_first_not_of(unwanted);
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(unwanted) - first + 1);
}

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  // The rest is a piece too: "a,,b" gives "a", "" and "b", and an empty text gives one empty
  // piece.
  pieces.push_back(text);
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // An empty from would be found at 0 for ever. Replacements are not searched again: "aaa" with
  // "aa" to "b" gives "ba".
  for (size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    replaced.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return replaced.append(text);
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

}  // namespace lumo
