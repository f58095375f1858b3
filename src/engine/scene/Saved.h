#pragma once

// Writing and reading the saved fields that a component class declares with `saved(...)` in LUMO_COMPONENT.

#include <string_view>

namespace lumo {

class Component;
class Json;
struct TypeInfo;

/// Adds the component's saved fields to its record.
void WriteSavedFields(const Component& component, Json& record);

/// Sets the component's saved fields from its record. What is missing keeps its value, a number out of range is brought
/// within, and what is damaged is skipped with a log line.
void ReadSavedFields(Component& component, const Json& record);

}  // namespace lumo
