#include "play/Fields.h"

#include <cstring>

#include "engine/audio/Sound.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Define.h"
#include "engine/scene/Template.h"
#include "engine/video/Film.h"

namespace lumo::play {
namespace {

// A field's type description is made once for each C++ type, so its address tells the type exactly. Where a kind has
// many C++ types (a reference or a template to each class, each enum), the value is read through what all of them
// share: a Ref of any class is one pointer to the life of its target, a Template of any class one GUID.
static_assert(std::is_standard_layout_v<Ref<Node>> && sizeof(Ref<Node>) == sizeof(detail::Life*));
static_assert(sizeof(Template<Node>) == sizeof(std::string));

template <class T>
bool Is(const FieldType& type) {
  return &type == &detail::FieldTypeOf<T>();
}

Json PathOf(const Object* object) {
  if (const auto* node = dynamic_cast<const Node*>(object)) return node->Path();
  if (const auto* component = dynamic_cast<const Component*>(object)) {
    return fmt::format("{} ({})", component->GetNode().Path(), WrittenName(component->Type()));
  }
  return object ? Json("(something that is no object of a scene)") : Json();
}

Json RefAt(const void* address) {
  const detail::Life* life = *static_cast<const detail::Life* const*>(address);
  return PathOf(life ? life->object : nullptr);
}

Json TemplateAt(const void* address) {
  const std::string& guid = *static_cast<const std::string*>(address);
  return guid.empty() ? Json() : Json(guid);
}

/// Enums differ in size, but each copies itself into a buffer wide enough for any of them.
Json EnumAt(const FieldType& type, const void* address) {
  alignas(std::max_align_t) unsigned char bytes[2 * sizeof(std::max_align_t)] = {};
  type.copy(bytes, address, Linker());
  std::int64_t value = 0;
  std::memcpy(&value, bytes, sizeof(value));
  if (type.names) {
    for (const EnumName& entry : type.names()) {
      if (entry.value == value) return entry.name;
    }
  }
  return value;
}

template <class T>
Json ListOf(const std::vector<T>& items, Json (*each)(const T&)) {
  Json list = Json::Array();
  for (const T& item : items) list.Add(each(item));
  return list;
}

/// What many elements of one layout hold, `Like` being any type of that layout: `length` of them in place, or any
/// number in a vector.
template <class Like>
Json ElementsAt(const FieldType& type, const void* address, Json (*each)(const void*)) {
  const Like* begin = static_cast<const Like*>(address);
  std::size_t count = type.length;
  if (count == 0) {
    const auto& vector = *static_cast<const std::vector<Like>*>(address);
    begin = vector.data();
    count = vector.size();
  }
  Json list = Json::Array();
  for (std::size_t index = 0; index < count; ++index) list.Add(each(begin + index));
  return list;
}

Json ValueAt(const FieldType& type, void* address) {
  if (Is<bool>(type)) return *static_cast<bool*>(address);
  if (Is<int>(type)) return *static_cast<int*>(address);
  if (Is<float>(type)) return *static_cast<float*>(address);
  if (Is<std::string>(type)) return *static_cast<std::string*>(address);
  if (Is<Vec2>(type)) return *static_cast<Vec2*>(address);
  if (Is<Vec3>(type)) return *static_cast<Vec3*>(address);
  if (Is<Color>(type)) return *static_cast<Color*>(address);
  if (Is<Rect>(type)) {
    const Rect& rect = *static_cast<Rect*>(address);
    return Json::Array({rect.min.x, rect.min.y, rect.Width(), rect.Height()});
  }
  if (Is<Json>(type)) return *static_cast<Json*>(address);
  if (Is<Sprite>(type)) return static_cast<Sprite*>(address)->Guid();
  if (Is<Sound>(type)) return static_cast<Sound*>(address)->Key();
  if (Is<Film>(type)) return static_cast<Film*>(address)->Name();
  if (Is<Call>(type)) {
    const Call& call = *static_cast<Call*>(address);
    return Json::Object({{"target", PathOf(call.target.Get())}, {"method", call.method}, {"argument", call.argument}});
  }
  if (Is<std::vector<std::string>>(type)) {
    return ListOf<std::string>(*static_cast<std::vector<std::string>*>(address),
                               [](const std::string& s) { return Json(s); });
  }
  if (Is<std::vector<float>>(type)) {
    return ListOf<float>(*static_cast<std::vector<float>*>(address), [](const float& f) { return Json(f); });
  }
  if (Is<std::vector<int>>(type)) {
    return ListOf<int>(*static_cast<std::vector<int>*>(address), [](const int& i) { return Json(i); });
  }
  if (Is<std::vector<Vec2>>(type)) {
    return ListOf<Vec2>(*static_cast<std::vector<Vec2>*>(address), [](const Vec2& v) { return Json(v); });
  }
  if (Is<std::vector<Vec3>>(type)) {
    return ListOf<Vec3>(*static_cast<std::vector<Vec3>*>(address), [](const Vec3& v) { return Json(v); });
  }
  if (Is<std::vector<Color>>(type)) {
    return ListOf<Color>(*static_cast<std::vector<Color>*>(address), [](const Color& c) { return Json(c); });
  }
  if (Is<std::vector<Sprite>>(type)) {
    return ListOf<Sprite>(*static_cast<std::vector<Sprite>*>(address), [](const Sprite& s) { return Json(s.Guid()); });
  }
  if (Is<std::vector<Sound>>(type)) {
    return ListOf<Sound>(*static_cast<std::vector<Sound>*>(address), [](const Sound& s) { return Json(s.Key()); });
  }
  switch (type.kind) {
    case FieldKind::NodeRef:
    case FieldKind::ComponentRef:
      return RefAt(address);
    case FieldKind::Template:
      return TemplateAt(address);
    case FieldKind::Enum:
      return EnumAt(type, address);
    case FieldKind::List:
      switch (type.element().kind) {
        case FieldKind::NodeRef:
        case FieldKind::ComponentRef:
          return ElementsAt<Ref<Node>>(type, address, RefAt);
        case FieldKind::Template:
          return ElementsAt<Template<Node>>(type, address, TemplateAt);
        default:
          return "(a list)";
      }
    case FieldKind::Map:
      return "(a map)";
    case FieldKind::Record:
      return fmt::format("({})", type.target().name);
    default:
      return "(unread)";
  }
}

}  // namespace

Json FieldsOf(const Component& component) {
  Json fields = Json::Object();
  void* owner = const_cast<Component*>(&component);
  for (const FieldInfo& field : component.Type().fields)
    fields.Set(field.name, ValueAt(*field.type, field.address(owner)));
  return fields;
}

}  // namespace lumo::play
