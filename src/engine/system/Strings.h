#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumo {

std::string_view Trim(std::string_view text, std::string_view unwanted = " \t\r\n\v\f");

/// The pieces between the separators, empty ones too.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The number that the whole text spells, if it does.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace lumo
