/*
 * Turns the members that a class names in its Describe function into tables of accessors, through
 * which fields are read from Json, copied and written, and methods are called by name. LUMO_DEFINE
 * starts this: TypeAccess::Describe derives a TypeInfo from the base's and hands a Describer to
 * the class, which adds an entry per member. FieldTypeOf wraps the Codec of a field's type in
 * functions on void pointers, and codecs of containers and records call those of their contents. A
 * Linker goes down through these calls so that references end at objects of the new tree.
 */
#pragma once

// The source file of a component class includes this and says LUMO_DEFINE(Class) inside the class's namespace.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/scene/Call.h"
#include "engine/scene/Component.h"
#include "engine/scene/Shared.h"

namespace lumo {

/// Points the references inside a new tree of objects at the right objects.
class Linker {
 public:
  /// When loading: the tree's nodes in baked order.
  std::vector<Node*> nodes;

  /// When copying: the copy of each node and component of the original.
  std::unordered_map<const Object*, Object*> copies;

  Ref<Node> NodeAt(const Json& index) const;

  /// The copy of an object inside the original; any other object itself.
  Ref<Object> CopyOf(const Ref<Object>& original) const;
};

namespace detail {

// Returns a value so that LUMO_DEFINE can call it to initialise a namespace-scope constant, which
// makes registration part of static initialisation.
bool RegisterType(const TypeInfo& type);

/// The class's name with its namespaces, out of the compiler's name of a function of it.
std::string QualifiedName(std::string_view functionName);
template <class T>
std::string_view QualifiedNameOf() {
  // The text of __PRETTY_FUNCTION__ spells out T, so it differs between instantiations. The static
  // string keeps the returned view valid after the call.
  static const std::string name = QualifiedName(__PRETTY_FUNCTION__);
  return name;
}

TypeInfo DeriveType(std::string_view name, const TypeInfo& base);
void AddMember(TypeInfo& type, const FieldInfo& field);
void AddMember(TypeInfo& type, const MethodInfo& method);
void AddMember(TypeInfo& type, SavedFieldInfo field);
void AddMember(TypeInfo& type, const SlotInfo& slot);
// `owner` must point to what the Describer had as Handle: the Component part of a component, or
// the record itself. The void pointer hides a mistake here from the compiler.
void ReadFields(const TypeInfo& type, void* owner, const Json& baked, const Linker& linker);
void CopyFields(const TypeInfo& type, void* to, const void* from, const Linker& linker);

/// How a T is described, read and copied. A class of its own takes part by having `static constexpr FieldKind
/// kFieldKind` and a constructor from its name (as Sprite and Sound do), or LUMO_RECORD.
template <class T>
struct Codec;

template <class T>
const FieldType& FieldTypeOf() {
  static const FieldType type = [] {
    FieldType made{
        .kind = Codec<T>::kKind,
        .read = [](void* value, const Json& baked,
                   const Linker& linker) { Codec<T>::Read(*static_cast<T*>(value), baked, linker); },
        .copy =
            [](void* to, const void* from, const Linker& linker) {
              Codec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), linker);
            },
    };
    // Codecs without a Write, such as those of Rect, Ref, std::array and records, leave `write`
    // unset. Describer::Save makes the same test, so a saved field of such a type does not
    // compile.
    if constexpr (requires(const T& value) { Codec<T>::Write(value); }) {
      made.write = [](const void* value) { return Json(Codec<T>::Write(*static_cast<const T*>(value))); };
    }
    // Detail may store functions that lead to other types, but does not call them. A record that
    // holds a list of itself would otherwise re-enter a static that is still being initialised.
    Codec<T>::Detail(made);
    return made;
  }();
  return type;
}

// For values whose copy is a plain assignment that needs no linker. A codec that needs more
// declares its own Copy or Detail, which hides the one here.
template <class T, FieldKind kind>
struct PlainCodec {
  static constexpr FieldKind kKind = kind;
  static void Copy(T& to, const T& from, const Linker&) { to = from; }
  static void Detail(FieldType&) {}
};

template <class T, FieldKind kind, auto convert>
struct ValueCodec : PlainCodec<T, kind> {
  static void Read(T& value, const Json& baked, const Linker&) { value = (baked.*convert)({}); }
  static Json Write(const T& value) { return Json(value); }
};

template <>
struct Codec<bool> : ValueCodec<bool, FieldKind::Bool, &Json::AsBool> {};
template <>
struct Codec<int> : ValueCodec<int, FieldKind::Int, &Json::AsInt> {};
template <>
struct Codec<float> : ValueCodec<float, FieldKind::Float, &Json::AsFloat> {};
template <>
struct Codec<std::string> : ValueCodec<std::string, FieldKind::String, &Json::AsString> {};
template <>
struct Codec<Vec2> : ValueCodec<Vec2, FieldKind::Vec2, &Json::AsVec2> {};
template <>
struct Codec<Vec3> : ValueCodec<Vec3, FieldKind::Vec3, &Json::AsVec3> {};
template <>
struct Codec<Color> : ValueCodec<Color, FieldKind::Color, &Json::AsColor> {};

template <>
struct Codec<Rect> : PlainCodec<Rect, FieldKind::Rect> {
  static void Read(Rect& value, const Json& baked, const Linker&) {
    // Baked as a corner and a size, held as two points: [10, 20, 30, 40] gives (10, 20) and (10 +
    // 30, 20 + 40) = (40, 60).
    value = {baked.AsVec2(), baked.AsVec2() + Vec2(baked[2].AsFloat(), baked[3].AsFloat())};
  }
};

template <>
struct Codec<Json> : PlainCodec<Json, FieldKind::Json> {
  static void Read(Json& value, const Json& baked, const Linker&) { value = baked; }
  static Json Write(const Json& value) { return value.Clone(); }
  static void Copy(Json& to, const Json& from, const Linker&) { to = from.Clone(); }
};

template <>
struct Codec<Call> : PlainCodec<Call, FieldKind::Call> {
  static void Read(Call& value, const Json& baked, const Linker& linker);
  static void Copy(Call& to, const Call& from, const Linker& linker);
};

template <class T>
  requires std::is_enum_v<T>
struct Codec<T> : PlainCodec<T, FieldKind::Enum> {
  static void Read(T& value, const Json& baked, const Linker&) { value = static_cast<T>(baked.AsInt()); }
  static Json Write(const T& value) { return Json(static_cast<int>(value)); }
  static void Detail(FieldType& type) {
    // T{} merely selects the overload: EnumNames is found through the enum's type, in the
    // namespace that declares the enum.
    type.names = [] { return EnumNames(T{}); };
  }
};

template <class T>
  requires requires { T::kFieldKind; }
struct Codec<T> : PlainCodec<T, T::kFieldKind> {
  static void Read(T& value, const Json& baked, const Linker&) {
    // An empty string stands for none and gives a default-constructed T instead of one built from
    // an empty name.
    value = baked.AsString().empty() ? T() : T(baked.AsString());
  }
};

template <class T>
void SetTarget(FieldType& type) {
  // Nodes and interfaces get no target. StaticType is stored, not called, so two component classes
  // that refer to each other can both be described.
  if constexpr (std::is_base_of_v<Component, T>) type.target = &T::StaticType;
}

template <class T>
struct Codec<Template<T>> : PlainCodec<Template<T>, FieldKind::Template> {
  static void Read(Template<T>& value, const Json& baked, const Linker&) { value = Template<T>(baked.AsString()); }
  static Json Write(const Template<T>& value) { return Json(value.Guid()); }
  static void Detail(FieldType& type) { SetTarget<T>(type); }
};

template <class T>
struct Codec<Ref<T>> {
  static constexpr FieldKind kKind = std::is_same_v<T, Node> ? FieldKind::NodeRef : FieldKind::ComponentRef;
  static void Read(Ref<T>& value, const Json& baked, const Linker& linker) {
    // The baked value names a node even where the field wants a component, and Get takes the first
    // match on that node. So the components must be attached to their nodes before any reference
    // is read.
    const Ref<Node> node = linker.NodeAt(baked);
    value = node ? node->Get<T>() : nullptr;
  }
  static void Copy(Ref<T>& to, const Ref<T>& from, const Linker& linker) {
    to = linker.CopyOf(from.template As<Object>()).template As<T>();
  }
  static void Detail(FieldType& type) { SetTarget<T>(type); }
};

template <class T>
struct Codec<std::vector<T>> {
  static constexpr FieldKind kKind = FieldKind::List;
  static void Read(std::vector<T>& list, const Json& baked, const Linker& linker) {
    list.clear();
    for (const Json& item : baked.Items()) {
      // Built outside the list because a codec reads into a T&, which an element of
      // std::vector<bool> cannot give.
      T element{};
      Codec<T>::Read(element, item, linker);
      list.push_back(std::move(element));
    }
  }
  static Json Write(const std::vector<T>& list)
    requires requires(const T& element) { Codec<T>::Write(element); }
  {
    Json items = Json::Array();
    for (const T& element : list) items.Add(Codec<T>::Write(element));
    return items;
  }
  static void Copy(std::vector<T>& to, const std::vector<T>& from, const Linker& linker) {
    // Emptied before `from` is walked, so the two must be different lists.
    to.clear();
    for (const T& item : from) {
      T element{};
      Codec<T>::Copy(element, item, linker);
      to.push_back(std::move(element));
    }
  }
  static void Detail(FieldType& type) { type.element = &FieldTypeOf<T>; }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
  static constexpr FieldKind kKind = FieldKind::List;
  static void Read(std::array<T, N>& list, const Json& baked, const Linker& linker) {
    size_t index = 0;
    for (const Json& item : baked.Items()) {
      // Items beyond N are dropped, and missing ones leave elements as they were: for N = 3, [5,
      // 6] sets elements 0 and 1 and keeps element 2.
      if (index < N) Codec<T>::Read(list[index++], item, linker);
    }
  }
  static void Copy(std::array<T, N>& to, const std::array<T, N>& from, const Linker& linker) {
    for (size_t index = 0; index < N; ++index) Codec<T>::Copy(to[index], from[index], linker);
  }
  static void Detail(FieldType& type) {
    type.element = &FieldTypeOf<T>;
    type.length = N;
  }
};

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
  using Map = std::map<std::string, T, Order>;
  static constexpr FieldKind kKind = FieldKind::Map;
  static void Read(Map& map, const Json& baked, const Linker& linker) {
    map.clear();
    // map[key] adds a default element for a new key, which is then read in place.
    for (const auto& [key, item] : baked.Members()) Codec<T>::Read(map[key], item, linker);
  }
  static Json Write(const Map& map)
    requires requires(const T& element) { Codec<T>::Write(element); }
  {
    Json members = Json::Object();
    for (const auto& [key, item] : map) members.Set(key, Codec<T>::Write(item));
    return members;
  }
  static void Copy(Map& to, const Map& from, const Linker& linker) {
    to.clear();
    for (const auto& [key, item] : from) Codec<T>::Copy(to[key], item, linker);
  }
  static void Detail(FieldType& type) { type.element = &FieldTypeOf<T>; }
};

// Takes kind and Detail from T, so an optional field is described just like its content.
template <class T>
struct Codec<std::optional<T>> : Codec<T> {
  static void Read(std::optional<T>& value, const Json& baked, const Linker& linker) {
    value.reset();
    // Null differs from the default of T: read into a std::optional<int>, null gives nothing and 0
    // gives a present 0.
    if (!baked.IsNull()) Codec<T>::Read(value.emplace(), baked, linker);
  }
  static Json Write(const std::optional<T>& value)
    requires requires(const T& element) { Codec<T>::Write(element); }
  {
    return value ? Codec<T>::Write(*value) : Json();
  }
  static void Copy(std::optional<T>& to, const std::optional<T>& from, const Linker& linker) {
    to.reset();
    if (from) Codec<T>::Copy(to.emplace(), *from, linker);
  }
};

template <class T>
struct Codec<Shared<T>> : Codec<T> {
  static void Read(Shared<T>& value, const Json& baked, const Linker& linker) {
    T read{};
    Codec<T>::Read(read, baked, linker);
    value = Shared<T>(std::move(read));
  }
  // Passes the Shared on without the linker, so references inside the T are not redirected to
  // copied objects.
  static void Copy(Shared<T>& to, const Shared<T>& from, const Linker&) { to = from; }
};

template <class Parameter>
auto ArgumentAs(const Json& argument) {
  using T = std::remove_cvref_t<Parameter>;
  if constexpr (std::is_same_v<T, std::string_view>) {
    // The result lives until the end of the full call expression, so a std::string_view parameter
    // stays valid during the call itself.
    return argument.AsString();
  } else if constexpr (std::is_enum_v<T>) {
    // A name that ParseEnum knows wins; otherwise the argument's number is taken.
    return ParseEnum<T>(argument.AsString()).value_or(static_cast<T>(argument.AsInt()));
  } else {
    T value{};
    // An argument comes without a tree, so the linker is empty and has no nodes or copies to
    // offer.
    Codec<T>::Read(value, argument, Linker());
    return value;
  }
}

template <class Method>
struct Signature;
// Takes apart the type of a method pointer so that Call<method> can be an ordinary function with
// one signature for all methods, as MethodInfo stores it. A noexcept method has another pointer
// type, matches no specialisation and does not compile here.
template <class Result, class Class, class... Parameters>
struct Signature<Result (Class::*)(Parameters...)> {
  static_assert(sizeof...(Parameters) <= 1, "A method that is called by name takes at most one argument.");
  static constexpr bool kTakesArgument = sizeof...(Parameters) == 1;

  template <auto method>
  static void Call(Component& component, [[maybe_unused]] const Json& argument) {
    // Unchecked, so the component must really be a Class. That holds when the MethodInfo was found
    // through the component's own type, as in Node::Send.
    auto& self = static_cast<Class&>(component);
    if constexpr (std::is_same_v<Result, Routine>) {
      // A Routine is handed to the component's Start, while results of other types are dropped.
      component.Start((self.*method)(ArgumentAs<Parameters>(argument)...));
    } else {
      static_cast<void>((self.*method)(ArgumentAs<Parameters>(argument)...));
    }
  }
};
// The method is a template argument of Call and keeps its const type, so the non-const version can
// call it too.
template <class Result, class Class, class... Parameters>
struct Signature<Result (Class::*)(Parameters...) const> : Signature<Result (Class::*)(Parameters...)> {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};

/// Collects the members named by LUMO_COMPONENT or LUMO_RECORD. `Handle` is what a `void*` owner points to.
template <class Owner, class Handle>
struct Describer {
  TypeInfo& type;

  /// saved(member, "key", options...): a field that the room's save file keeps.
  template <auto member, class... Options>
  void Save(std::string_view name, Options... options) {
    using Field = std::remove_reference_t<decltype(std::declval<Owner&>().*member)>;
    static_assert(
        requires(const Field& value) { Codec<Field>::Write(value); },
        "A saved field must be of a type that a record can hold.");
    // The key starts as the member's name, and an option may replace it. The address goes from
    // void* through Handle to Owner because, with several bases, the Component part need not lie
    // at the start of Owner; a direct cast would miss that offset.
    SavedFieldInfo field{.name = name, .key = name, .type = &FieldTypeOf<Field>(), .address = [](void* owner) -> void* {
                           return &(static_cast<Owner*>(static_cast<Handle*>(owner))->*member);
                         }};
    (Apply(field, options), ...);
    AddMember(type, std::move(field));
  }

  /// holds(part, "key", options...): what lies on a part of a holder, or the one thing that a reference names.
  template <auto member, class... Options>
  void Holds(std::string_view name, std::string_view key, Options... options) {
    SlotInfo slot{.name = name, .key = key, .kind = SlotKind::Things};
    if constexpr (IsPart<member>()) {
      slot.node = &NodeOf<member>;
    } else {
      using Target = typename IsRef<MemberType<member>>::Target;
      slot.kind = SlotKind::Thing;
      slot.get = &Referenced<member>;
      // Slots made by Parts have no `set`; a held reference can be changed through its slot, and a
      // null thing empties it.
      slot.set = [](Component& owner, Component* thing) {
        static_cast<Owner&>(owner).*member = thing ? thing->As<Target>() : Ref<Target>();
      };
    }
    (Apply(slot, options), ...);
    AddMember(type, slot);
  }

  /// parts(part, "key"): the entities that a part of furniture is made of, or the one that a reference names.
  template <auto member>
  void Parts(std::string_view name, std::string_view key) {
    SlotInfo slot{.name = name, .key = key, .kind = SlotKind::Parts};
    if constexpr (IsPart<member>()) {
      slot.node = &NodeOf<member>;
    } else {
      slot.kind = SlotKind::Part;
      slot.get = &Referenced<member>;
    }
    AddMember(type, slot);
  }

  // The Apply overloads decide which options an entry accepts: one without an overload for that
  // entry does not compile. They run in the order given, so a later option overwrites an earlier
  // one.
  static void Apply(SavedFieldInfo& field, std::string_view key) { field.key = key; }
  static void Apply(SavedFieldInfo& field, const char* key) { field.key = key; }
  static void Apply(SavedFieldInfo& field, saving::Form form) { field.form = form.form; }
  static void Apply(SavedFieldInfo& field, saving::Within range) {
    field.lowest = range.lowest;
    field.highest = range.highest;
  }
  template <class Class, class List>
  static void Apply(SavedFieldInfo& field, saving::BelowLengthOf<Class, List> bound) {
    // Raises the lower bound to 0 but does not lower it: after a Within of -5 to 10 it becomes 0.
    // A Within that comes later would put -5 back.
    field.lowest = std::max(field.lowest, 0.0);
    // Measures the list when called, so the bound follows its length: 4 elements give 4, and 5
    // after one more is added.
    field.below = [list = bound.list](const void* owner) {
      return static_cast<double>(std::size(static_cast<const Owner*>(static_cast<const Handle*>(owner))->*list));
    };
  }
  static void Apply(SlotInfo& slot, saving::Offer /*offer*/) { slot.offered = true; }

  template <auto member>
  using MemberType = std::remove_cvref_t<decltype(std::declval<Owner&>().*member)>;

  /// A reference to a node, or the owner's own node (`GetNode`).
  template <auto member>
  static constexpr bool IsPart() {
    if constexpr (std::is_member_function_pointer_v<decltype(member)>) {
      return true;
    } else {
      return std::is_same_v<MemberType<member>, Ref<Node>>;
    }
  }

  template <auto member>
  static Node* NodeOf(Component& owner) {
    if constexpr (std::is_member_function_pointer_v<decltype(member)>) {
      // The method must return a reference to a node that outlives the call, since its address is
      // handed out.
      return &(static_cast<Owner&>(owner).*member)();
    } else {
      // Null while the reference is empty.
      return (static_cast<Owner&>(owner).*member).Get();
    }
  }

  template <auto member>
  static Component* Referenced(Component& owner) {
    using Target = typename IsRef<MemberType<member>>::Target;
    static_assert(std::is_base_of_v<Component, Target>, "A slot names a node or a component.");
    return (static_cast<Owner&>(owner).*member).Get();
  }

  template <auto member>
  void Add(std::string_view name) {
    if constexpr (std::is_member_function_pointer_v<decltype(member)>) {
      using Method = Signature<decltype(member)>;
      // Call<member> is a separate function per method, so MethodInfo needs no method pointer of
      // its own.
      AddMember(type, MethodInfo{name, Method::kTakesArgument, &Method::template Call<member>});
    } else {
      using Field = std::remove_reference_t<decltype(std::declval<Owner&>().*member)>;
      const auto address = [](void* owner) -> void* {
        return &(static_cast<Owner*>(static_cast<Handle*>(owner))->*member);
      };
      AddMember(type, FieldInfo{name, &FieldTypeOf<Field>(), address});
    }
  }
};

template <class T>
  requires requires { T::kRecordName; }
struct Codec<T> {
  static constexpr FieldKind kKind = FieldKind::Record;
  static const TypeInfo& Type() {
    static const TypeInfo type = [] {
      TypeInfo made{.name = T::kRecordName};
      // A record is its own Handle: the void pointer to its owner leads straight to the T.
      Describer<T, T> describer{made};
      T::Describe(describer);
      return made;
    }();
    return type;
  }
  static void Read(T& value, const Json& baked, const Linker& linker) { ReadFields(Type(), &value, baked, linker); }
  static void Copy(T& to, const T& from, const Linker& linker) { CopyFields(Type(), &to, &from, linker); }
  static void Detail(FieldType& type) { type.target = &Type; }
};

struct TypeAccess {
  template <class T>
  static TypeInfo Describe(std::string_view name) {
    // A class that does not declare its own Self would inherit that of its base; the comparison
    // stops it from being described under the wrong type.
    static_assert(std::is_same_v<typename T::Self, T> && std::is_base_of_v<typename T::Base, T>);
    // Asking the base for its type builds that first if need be, so the order in which source
    // files are initialised does not matter.
    TypeInfo type = DeriveType(name, T::Base::StaticType());
    type.qualifiedName = QualifiedNameOf<T>();
    Describer<T, Component> describer{type};
    T::Describe(describer);
    // An abstract class gets no `create`, and Node::Add throws for such a type. `new T()` is
    // written out so that the constructor is reached with this struct's access; std::make_unique
    // would call it from inside the library.
    if constexpr (!std::is_abstract_v<T>) type.create = [] { return std::unique_ptr<Component>(new T()); };
    type.holds = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
    type.needsCollider = T::kNeedsCollider;
    type.wakesFirst = T::kWakesFirst;

    // A hook that is out of reach here was overridden, privately, by a base class.
    using Inherited = void (Component::*)();
    const bool overrides[kPhaseCount] = {!requires {requires std::is_same_v<decltype(&T::OnFixedUpdate), Inherited>;
  }
  , !requires { requires std::is_same_v<decltype(&T::OnUpdate), Inherited>; }, !requires {
    requires std::is_same_v<decltype(&T::OnAnimate), Inherited>;
  }, !requires { requires std::is_same_v<decltype(&T::OnLateUpdate), Inherited>; },
};
std::copy_n(overrides, kPhaseCount, type.runsIn);
return type;
}  // namespace detail
};  // namespace lumo

}  // namespace detail
}  // namespace lumo

/// Makes a component class known to the game. Every type that its fields refer to must be complete here.
#define LUMO_DEFINE(Class)                                                                    \
  const ::lumo::TypeInfo& Class::StaticType() {                                               \
    static const ::lumo::TypeInfo type = ::lumo::detail::TypeAccess::Describe<Class>(#Class); \
    return type;                                                                              \
  }                                                                                           \
  [[maybe_unused]] static const bool k##Class##IsRegistered = ::lumo::detail::RegisterType(Class::StaticType())
