#pragma once

#include "baker/Fields.h"

namespace lumo::baker {

/// Sets an Animator's `targets` and `states` in `baked` from the `animations` of the object that `fields` bakes.
void BakeAnimations(const FieldBaker& fields, Json& baked);

}  // namespace lumo::baker
