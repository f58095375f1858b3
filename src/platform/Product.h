/*
 * Gives the rate-us title and the house advertisement's headline one shared product name.
 */
#pragma once

namespace lumo::platform {

inline constexpr const char* kProductName = "Lumo World";

}  // namespace lumo::platform
