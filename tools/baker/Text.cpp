/*
 * Reads numbers and splits lists out of text, without regard to the locale.
 */
#include "baker/Text.h"

#include <charconv>
#include <cmath>

namespace lumo::baker {

std::optional<double> ParseNumber(std::string_view text) {
  // std::from_chars does not accept a leading plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be used up, so "12px" fails. "inf" and "nan" do parse, and are refused
  // as not finite.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
    const size_t end = text.find_first_of(separators, start);
    // The pieces point into `text` and must not outlive it. At the last piece `end` may be npos;
    // substr then takes the rest, and the next search ends the loop. ", 1,,2" gives "1" and "2".
    pieces.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

}  // namespace lumo::baker
