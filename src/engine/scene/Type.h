#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ForEach.h"

namespace lumo {

class Component;
class Json;
class Linker;
struct TypeInfo;

/// What a field holds, and so how it is written in baked data.
enum class FieldKind {
  Bool,
  Int,
  Float,
  String,
  Enum,          // its number
  Vec2,          // [x, y]
  Vec3,          // [x, y, z]
  Rect,          // [x, y, width, height]
  Color,         // [r, g, b, a]
  NodeRef,       // the index of a node of the blueprint, or null
  ComponentRef,  // likewise; the node has a component of the target type
  Template,      // a GUID; the root has a component of the target type, if there is one
  Sprite,        // a GUID
  Sound,         // a key
  Film,          // a name
  Call,          // {"target": node index, "method": name, "argument": value}
  List,          // an array of elements
  Map,           // an object of elements
  Record,        // an object with the target type's fields
  Json,          // anything
};

struct EnumName {
  std::string_view name;
  int value;
};

/// How to check, load and copy the values of one C++ type.
struct FieldType {
  FieldKind kind;
  void (*read)(void* value, const Json& baked, const Linker& linker);
  void (*copy)(void* to, const void* from, const Linker& linker);
  const FieldType& (*element)() = nullptr;
  size_t length = 0;                      // of a list that always holds so many elements; 0 for any number
  const TypeInfo& (*target)() = nullptr;  // null for a Template<Node> and for a reference to an interface
  std::span<const EnumName> (*names)() = nullptr;
};

struct FieldInfo {
  std::string_view name;
  const FieldType* type;

  /// The field inside a record, or inside a component given as a `Component*`.
  void* (*address)(void* owner);
};

struct MethodInfo {
  std::string_view name;
  bool takesArgument;
  void (*call)(Component& component, const Json& argument);
};

/// The hooks that the frame calls; a class is only visited for those it overrides.
enum class Phase : std::uint8_t { FixedUpdate, Update, Animate, LateUpdate };
inline constexpr int kPhaseCount = 4;

/// What data may set and call in a component class or a record.
struct TypeInfo {
  std::string_view name;           // the class's own, as data writes it where no other class has it
  std::string_view qualifiedName;  // with its namespaces, "lumo::library::IOWrapper"; empty for a record
  const TypeInfo* base = nullptr;
  std::vector<FieldInfo> fields;    // inherited ones included
  std::vector<MethodInfo> methods;  // likewise

  /// Null for a record or an abstract class.
  std::unique_ptr<Component> (*create)() = nullptr;

  bool runsIn[kPhaseCount] = {};
  bool needsCollider = false;
  bool wakesFirst = false;

  bool IsA(const TypeInfo& other) const;
  const FieldInfo* FindField(std::string_view fieldName) const;
  const MethodInfo* FindMethod(std::string_view methodName) const;
};

/// The component class that the name means: a bare name that only one class has, or a qualified name, with or without
/// the "lumo::" that all share ("library::IOWrapper"). Null for none, and for a bare name that several classes have.
const TypeInfo* FindType(std::string_view name);

/// Each class that the name may mean: several for a bare name that is not unique.
std::vector<const TypeInfo*> TypesNamed(std::string_view name);

/// How data names the class: by its bare name where that is unique, else by its qualified name without "lumo::".
std::string WrittenName(const TypeInfo& type);

/// All component classes, by qualified name.
std::vector<const TypeInfo*> AllTypes();

namespace detail {
std::vector<EnumName> NameValues(std::string_view commaSeparated, std::span<const int> values);

template <class... Enum>
std::vector<EnumName> NameEnum(std::string_view commaSeparated, Enum... value) {
  const int values[] = {static_cast<int>(value)...};
  return NameValues(commaSeparated, values);
}

struct TypeAccess;
}  // namespace detail

/// The name of a value of an enum that has LUMO_ENUM; empty for any other value.
template <class Enum>
std::string_view NameOf(Enum value) {
  for (const EnumName& entry : EnumNames(value)) {
    if (entry.value == static_cast<int>(value)) return entry.name;
  }
  return {};
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  for (const EnumName& entry : EnumNames(Enum{})) {
    if (entry.name == name) return static_cast<Enum>(entry.value);
  }
  return std::nullopt;
}

}  // namespace lumo

#define LUMO_DESCRIBE_MEMBER(member) describer.template Add<&Self::member>(#member);

/// Opens a component class. After the class and its base come the fields that data may set and the methods that data,
/// animation events and messages may call by name (no argument, or one number, bool or text). Loading, copying and
/// checking all follow from this line. The class's source file says LUMO_DEFINE(Class) (see Define.h).
#define LUMO_COMPONENT(Class, BaseClass, ...)                            \
 public:                                                                 \
  using Self = Class;                                                    \
  using Base = BaseClass;                                                \
  static const ::lumo::TypeInfo& StaticType();                           \
  const ::lumo::TypeInfo& Type() const override { return StaticType(); } \
                                                                         \
 private:                                                                \
  friend struct ::lumo::detail::TypeAccess;                              \
  template <class Describer>                                             \
  static void Describe([[maybe_unused]] Describer& describer) {          \
    LUMO_FOR_EACH(LUMO_DESCRIBE_MEMBER, __VA_ARGS__)                     \
  }

/// Inside a plain struct: lets it be the type of a field, with these fields of its own (inherited ones too).
#define LUMO_RECORD(Struct, ...)                           \
  using Self = Struct;                                     \
  static constexpr std::string_view kRecordName = #Struct; \
  template <class Describer>                               \
  static void Describe(Describer& describer) {             \
    LUMO_FOR_EACH(LUMO_DESCRIBE_MEMBER, __VA_ARGS__)       \
  }

/// After an enum, in its namespace: lets data name these of its values. Inside a class, write `friend LUMO_ENUM(...)`.
#define LUMO_ENUM(Enum, ...)                                                       \
  inline std::span<const ::lumo::EnumName> EnumNames(Enum) {                       \
    using enum Enum;                                                               \
    static const auto names = ::lumo::detail::NameEnum(#__VA_ARGS__, __VA_ARGS__); \
    return names;                                                                  \
  }
