#pragma once

#include "baker/Cache.h"
#include "engine/system/Json.h"

namespace lumo::baker {

/// Adds to the key every picture, sound and template that the value names, and whatever those templates name. They are
/// read from the running engine's packages.
void AddUsedAssets(const Json& value, Key& key);

}  // namespace lumo::baker
