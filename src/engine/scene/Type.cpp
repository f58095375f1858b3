/*
 * Keeps the registry of component classes and the tables of members that describe them. A class's
 * table starts as a copy of its base's, gains its own members through AddMember, and is entered by
 * RegisterType under both its qualified and its bare name. Lookups by name then go through
 * ClassesCalled for bare names and FindQualified for the others. ReadFields and CopyFields use the
 * finished tables to fill an object from baked content or from another object.
 */
#include "engine/scene/Type.h"

#include <map>

#include "engine/scene/Define.h"

namespace lumo {
namespace {

constexpr std::string_view kOurNamespace = "lumo::";

// Holds the addresses of registered types, so a TypeInfo must stay in place once it is registered.
struct Registry {
  std::map<std::string_view, const TypeInfo*> byQualifiedName;
  std::map<std::string_view, std::vector<const TypeInfo*>> byName;
};

Registry& Types() {
  // Built at the first call, so a class can register during static initialisation, whatever the
  // order of the source files.
  static Registry types;
  return types;
}

// From the back, so that a class's own member hides an inherited one.
template <class Info>
const Info* FindNamed(const std::vector<Info>& list, std::string_view name) {
  const auto found = std::find_if(list.rbegin(), list.rend(), [name](const Info& info) { return info.name == name; });
  return found == list.rend() ? nullptr : &*found;
}

/// The classes of a bare name; null for a qualified name.
const std::vector<const TypeInfo*>* ClassesCalled(std::string_view name) {
  // An empty list says that a bare name is unknown, while null sends the caller on to
  // FindQualified.
  static const std::vector<const TypeInfo*> kNone;
  if (name.find("::") != name.npos) return nullptr;
  const auto found = Types().byName.find(name);
  return found == Types().byName.end() ? &kNone : &found->second;
}

const TypeInfo* FindQualified(std::string_view name) {
  const auto& types = Types().byQualifiedName;
  auto found = types.find(name);
  // Lets "library::Door" find "lumo::library::Door"; an exact match wins.
  if (found == types.end() && !name.starts_with(kOurNamespace)) found = types.find(fmt::format("lumo::{}", name));
  return found == types.end() ? nullptr : found->second;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const { return FindNamed(fields, fieldName); }

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const { return FindNamed(methods, methodName); }

const TypeInfo* FindType(std::string_view name) {
  const std::vector<const TypeInfo*>* named = ClassesCalled(name);
  // A bare name shared by several classes is ambiguous and finds none; TypesNamed returns them
  // all.
  if (named) return named->size() == 1 ? named->front() : nullptr;
  return FindQualified(name);
}

std::vector<const TypeInfo*> TypesNamed(std::string_view name) {
  if (const std::vector<const TypeInfo*>* named = ClassesCalled(name)) return *named;
  const TypeInfo* type = FindQualified(name);
  return type ? std::vector{type} : std::vector<const TypeInfo*>();
}

std::string WrittenName(const TypeInfo& type) {
  if (TypesNamed(type.name).size() == 1) return std::string(type.name);
  const std::string_view qualified = type.qualifiedName;
  const bool isOurs = qualified.starts_with(kOurNamespace);
  // Applies when the bare name isn't unique. "lumo::library::Door" shortens to "library::Door",
  // but "lumo::Door" stays whole, since cutting it would leave the ambiguous "Door".
  const bool isNested = isOurs && qualified.find("::", kOurNamespace.size()) != qualified.npos;
  return std::string(isNested ? qualified.substr(kOurNamespace.size()) : qualified);
}

std::vector<const TypeInfo*> AllTypes() {
  std::vector<const TypeInfo*> types;
  for (const auto& [name, type] : Types().byQualifiedName) types.push_back(type);
  return types;
}

namespace detail {

std::vector<EnumName> NameValues(std::string_view commaSeparated, std::span<const int> values) {
  std::vector<EnumName> names;
  std::size_t end = 0;
  for (const int value : values) {
    // For "Red, Green" with values 0 and 4, the first pass takes 0 to 3 and the second starts at 5
    // and runs to the end, pairing Red with 0 and Green with 4. The text needs at least as many
    // names as there are values, or substr throws.
    const std::size_t start = commaSeparated.find_first_not_of(", ", end);
    end = commaSeparated.find_first_of(", ", start);
    names.push_back({commaSeparated.substr(start, end - start), value});
  }
  return names;
}

bool RegisterType(const TypeInfo& type) {
  // Throws before byName is touched, so a duplicate leaves both maps as they were.
  if (!Types().byQualifiedName.emplace(type.qualifiedName, &type).second) {
    throw std::logic_error(fmt::format("two component classes are called {}", type.qualifiedName));
  }
  Types().byName[type.name].push_back(&type);
  return true;
}

// Clang writes "... QualifiedNameOf() [T = lumo::library::IOWrapper]".
std::string QualifiedName(std::string_view functionName) {
  constexpr std::string_view kStart = "T = ", kAnonymous = "(anonymous namespace)::";
  const std::size_t start = functionName.find(kStart);
  if (start == functionName.npos) throw std::logic_error(fmt::format("no class named in {}", functionName));
  std::string_view spelt = functionName.substr(start + kStart.size());
  spelt = spelt.substr(0, spelt.find_first_of(";]"));
  std::string name;
  // Cuts out each anonymous namespace: "lumo::(anonymous namespace)::Door" becomes "lumo::Door".
  // Two such classes of the same name in different source files therefore clash in RegisterType.
  for (std::size_t anonymous; (anonymous = spelt.find(kAnonymous)) != spelt.npos;) {
    name += spelt.substr(0, anonymous);
    spelt.remove_prefix(anonymous + kAnonymous.size());
  }
  return name + std::string(spelt);
}

// Copies the base's lists, so lookups needn't climb the chain. The base must be complete by then,
// as members added to it later don't reach the derived type.
TypeInfo DeriveType(std::string_view name, const TypeInfo& base) {
  return {.name = name,
          .base = &base,
          .fields = base.fields,
          .methods = base.methods,
          .saved = base.saved,
          .slots = base.slots};
}

// A field that hides an inherited one is added beside it: FindField returns the newer, while
// CopyFields still copies both.
void AddMember(TypeInfo& type, const FieldInfo& field) { type.fields.push_back(field); }

void AddMember(TypeInfo& type, const MethodInfo& method) { type.methods.push_back(method); }

void AddMember(TypeInfo& type, SavedFieldInfo field) {
  // A subclass may declare again what its base saves, under another key or range.
  std::erase_if(type.saved, [&](const SavedFieldInfo& other) { return other.name == field.name; });
  type.saved.push_back(std::move(field));
}

void AddMember(TypeInfo& type, const SlotInfo& slot) {
  std::erase_if(type.slots, [&](const SlotInfo& other) { return other.key == slot.key; });
  type.slots.push_back(slot);
}

void ReadFields(const TypeInfo& type, void* owner, const Json& baked, const Linker& linker) {
  // Goes by the content, not the type: fields that the content doesn't name keep their values, and
  // an unknown name throws after earlier ones have been set.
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
