#pragma once

#include <cstdint>
#include <functional>
#include <limits>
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
class Node;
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
  Json (*write)(const void* value) = nullptr;  // null for what a record cannot hold, such as a reference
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

/// How a saved field is spelt in a record.
enum class SavedAs : std::uint8_t {
  Value,     // as the JSON of its type
  Text,      // a number or a bool as text, "3" or "1", where a stored format has it so
  Channels,  // a colour as the texts "R", "G", "B" and "A", in the record itself
};

/// A field that a room's save file keeps: written when the room is left, read back when it comes again.
struct SavedFieldInfo {
  std::string_view name;  // the member's
  std::string_view key;   // in the record
  const FieldType* type;
  void* (*address)(void* owner);
  SavedAs form = SavedAs::Value;

  // What a number may be; a saved one outside is brought within.
  double lowest = -std::numeric_limits<double>::infinity();
  double highest = std::numeric_limits<double>::infinity();
  std::function<double(const void* owner)> below;  // a bound that depends on the owner, such as a list's length
};

/// What a holder keeps in its record.
enum class SlotKind : std::uint8_t {
  Things,  // the things that lie on a part: an array of their records
  Thing,   // the one thing that a reference names: its record, or null
  Parts,   // the entities that a part is made of, each with its own record, by name
  Part,    // the one entity that a reference names: its record
};

/// A receiving part of a holder, or a part of furniture, whose contents the holder's record keeps.
struct SlotInfo {
  std::string_view name;  // the member's
  std::string_view key;   // in the record
  SlotKind kind;
  bool offered = false;  // what comes back is handed to the holder as if let go over it, not just put there
  Node* (*node)(Component& owner) = nullptr;                  // for Things and Parts
  Component* (*get)(Component& owner) = nullptr;              // for Thing and Part
  void (*set)(Component& owner, Component* thing) = nullptr;  // for Thing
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
  std::vector<FieldInfo> fields;      // inherited ones included
  std::vector<MethodInfo> methods;    // likewise
  std::vector<SavedFieldInfo> saved;  // likewise
  std::vector<SlotInfo> slots;        // likewise

  /// Null for a record or an abstract class.
  std::unique_ptr<Component> (*create)() = nullptr;
  /// Whether the component is of this class as the language tells it, which IsA answers faster. Null for a record.
  bool (*holds)(const Component& component) = nullptr;

  bool runsIn[kPhaseCount] = {};
  bool needsCollider = false;
  bool wakesFirst = false;

  bool IsA(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type; type = type->base) {
      if (type == &other) return true;
    }
    return false;
  }
  const FieldInfo* FindField(std::string_view fieldName) const;
  const MethodInfo* FindMethod(std::string_view methodName) const;
};

/// What a saved field or slot may say of itself after its key, in LUMO_COMPONENT.
namespace saving {

struct Form {
  SavedAs form;
};
/// A number or bool kept as text.
inline constexpr Form AsText{SavedAs::Text};
/// A colour kept as the texts "R", "G", "B" and "A".
inline constexpr Form AsChannels{SavedAs::Channels};

/// The least and the greatest value that a saved number may take.
struct Within {
  double lowest;
  double highest;
};

template <class Class, class List>
struct BelowLengthOf {
  List Class::* list;
};
/// A saved index that must name an element of that list: from 0 to one less than its length.
template <class Class, class List>
BelowLengthOf<Class, List> IndexInto(List Class::* list) {
  return {list};
}

/// What a slot holds comes back by being handed to the holder, as if let go over it, rather than being put in place.
struct Offer {};
inline constexpr Offer Offered{};

}  // namespace saving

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

// Each entry of LUMO_COMPONENT is a member's name, or a declaration such as `saved(member, ...)`, told apart by
// whether pasting a prefix to its first word makes a known macro.
#define LUMO_DESCRIBE_MEMBER(entry) LUMO_DESCRIBE_JOIN(LUMO_DESCRIBE_AS_, LUMO_IS_DECLARATION(entry))(entry)
#define LUMO_DESCRIBE_JOIN(first, second) LUMO_DESCRIBE_JOIN_(first, second)
#define LUMO_DESCRIBE_JOIN_(first, second) first##second
#define LUMO_IS_DECLARATION(entry) LUMO_SECOND(LUMO_PROBE_##entry, 0, ~)
#define LUMO_SECOND(...) LUMO_SECOND_(__VA_ARGS__)
#define LUMO_SECOND_(first, second, ...) second
#define LUMO_PROBE_saved(...) ~, 1
#define LUMO_PROBE_holds(...) ~, 1
#define LUMO_PROBE_parts(...) ~, 1
#define LUMO_DESCRIBE_AS_0(member) describer.template Add<&Self::member>(#member);
#define LUMO_DESCRIBE_AS_1(declaration) LUMO_DECLARE_##declaration
#define LUMO_DECLARE_saved(member, ...) describer.template Save<&Self::member>(#member __VA_OPT__(, ) __VA_ARGS__);
#define LUMO_DECLARE_holds(member, ...) describer.template Holds<&Self::member>(#member, __VA_ARGS__);
#define LUMO_DECLARE_parts(member, key) describer.template Parts<&Self::member>(#member, key);

/// Opens a component class. After the class and its base come the fields that data may set and the methods that data,
/// animation events and messages may call by name (no argument, or one number, bool or text). Loading, copying and
/// checking all follow from this line. The class's source file says LUMO_DEFINE(Class) (see Define.h).
///
/// The same line declares what a room's save file keeps of it (see docs/adding-an-object.md):
/// - `saved(member, "key", options...)`: a field, under that key (the member's name if none is given). Options:
///   `AsText` or `AsChannels` for how it is spelt, `Within{lowest, highest}` or `IndexInto(&Self::list)` for what it
///   may be.
/// - `holds(part, "key")`: the things that lie on a part (a `Ref<Node>`, or `GetNode` for the holder itself), or the
///   one thing that a `Ref` names. `Offered` hands them back to the holder as if let go over it.
/// - `parts(part, "key")`: the entities that a part of furniture is made of, each with its own record, or the one
///   that a `Ref` names.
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
    using namespace ::lumo::saving;                                      \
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
