#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace lumo::baker {

/// The finite number that the whole of `text` spells, if it does.
std::optional<double> ParseNumber(std::string_view text);

/// The non-empty pieces of `text` between any of the `separators`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = " \t\r\n,");

}  // namespace lumo::baker
