#include "engine/scene/Type.h"

#include <map>

#include "engine/scene/Define.h"

namespace lumo {
namespace {

std::map<std::string_view, const TypeInfo*>& Registry() {
  static std::map<std::string_view, const TypeInfo*> types;
  return types;
}

// From the back, so that a class's own member hides an inherited one.
template <class Info>
const Info* FindNamed(const std::vector<Info>& list, std::string_view name) {
  const auto found = std::find_if(list.rbegin(), list.rend(), [name](const Info& info) { return info.name == name; });
  return found == list.rend() ? nullptr : &*found;
}

}  // namespace

bool TypeInfo::IsA(const TypeInfo& other) const { return this == &other || (base && base->IsA(other)); }

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const { return FindNamed(fields, fieldName); }

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const { return FindNamed(methods, methodName); }

const TypeInfo* FindType(std::string_view name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> AllTypes() {
  std::vector<const TypeInfo*> types;
  for (const auto& [name, type] : Registry()) types.push_back(type);
  return types;
}

namespace detail {

std::vector<EnumName> NameValues(std::string_view commaSeparated, std::span<const int> values) {
  std::vector<EnumName> names;
  std::size_t end = 0;
  for (const int value : values) {
    const std::size_t start = commaSeparated.find_first_not_of(", ", end);
    end = commaSeparated.find_first_of(", ", start);
    names.push_back({commaSeparated.substr(start, end - start), value});
  }
  return names;
}

bool RegisterType(const TypeInfo& type) {
  if (!Registry().emplace(type.name, &type).second) {
    throw std::logic_error(fmt::format("two component classes are called {}", type.name));
  }
  return true;
}

TypeInfo DeriveType(std::string_view name, const TypeInfo& base) {
  return {.name = name, .base = &base, .fields = base.fields, .methods = base.methods};
}

void AddMember(TypeInfo& type, const FieldInfo& field) { type.fields.push_back(field); }

void AddMember(TypeInfo& type, const MethodInfo& method) { type.methods.push_back(method); }

void ReadFields(const TypeInfo& type, void* owner, const Json& baked, const Linker& linker) {
  for (const auto& [name, value] : baked.Members()) {
    const FieldInfo* field = type.FindField(name);
    if (!field)
      throw std::runtime_error(fmt::format("{} has no field {}: the content is out of date", type.name, name));
    field->type->read(field->address(owner), value, linker);
  }
}

void CopyFields(const TypeInfo& type, void* to, const void* from, const Linker& linker) {
  for (const FieldInfo& field : type.fields) {
    field.type->copy(field.address(to), field.address(const_cast<void*>(from)), linker);
  }
}

}  // namespace detail
}  // namespace lumo
