#pragma once

#include "engine/scene/Component.h"
#include "engine/system/Json.h"

namespace lumo::play {

/// The present values of the fields that the component's class declares, its bases' included, by name. A reference
/// reads as the path of what it points to (with the class, for a component), an enum as its name, a template, sprite or
/// sound as its GUID or key. A value that cannot be read generally, such as a list of records, reads as a short note
/// of what it is.
Json FieldsOf(const Component& component);

}  // namespace lumo::play
