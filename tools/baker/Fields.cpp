/*
 * Turns the values written for component fields into the JSON that is baked, and checks them on
 * the way. AddFields matches each written key to a field of the type and passes its value to
 * Value, which picks a conversion by the field's kind; lists, maps and records come back to Value
 * through Collection, so they can nest. A wrong value is thrown as a Mistake and caught by the
 * nearest Attempt around a field, item or entry, so its neighbours are still baked and checked.
 * References are baked as indices of placed objects, so those must be final by then.
 */
#include "baker/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "baker/Bake.h"

namespace lumo::baker {
namespace {

// The order of the tests matters: a bool or a number is taken as such before IsScalar turns
// whatever is left into text. Lists and maps recurse, and empty ones stay an empty array or
// object.
Json AnyValue(const Yaml& value) {
  if (value.IsNull()) return {};
  if (value.IsBool()) return value.Bool();
  if (value.IsNumber()) return value.Number();
  if (value.IsScalar()) return value.Text();
  Json json = value.IsList() ? Json::Array() : Json::Object();
  if (value.IsList()) {
    for (const Yaml& item : value.Items()) json.Add(AnyValue(item));
  } else {
    for (const auto& [key, item] : value.Entries()) json.Set(key.Text(), AnyValue(item));
  }
  return json;
}

/// Whether `~` in a list may stand for none of this kind.
bool MayBeNone(FieldKind kind) {
  using enum FieldKind;
  // A null of another kind goes on to that kind's own conversion in Value.
  return kind == NodeRef || kind == ComponentRef || kind == Template || kind == Sprite || kind == Sound ||
         kind == Film || kind == Call || kind == Json;
}

// Nothing is checked when `known` is empty or when the name itself is empty; the text is then
// passed on as written.
Json KnownName(const std::set<std::string>& known, std::string_view what, const Yaml& name) {
  if (!known.empty() && !name.Text().empty() && !known.contains(name.Text())) {
    throw Unknown(name.Where(), what, name.Text(), {known.begin(), known.end()});
  }
  return name.Text();
}

// A type without a target accepts an object with whatever components. Otherwise one component that
// is, or derives from, the target class is enough.
void RequireComponent(const FieldType& type, const std::vector<ComponentText>& components, const Yaml& name) {
  if (!type.target) return;
  const TypeInfo& needed = type.target();
  if (std::ranges::any_of(components, [&](auto& component) { return component.type->IsA(needed); })) return;
  throw Mistake(name.Where(), fmt::format("expected '{}' to have a component {}", name.Text(), needed.name));
}

/// The name and the argument of `Name` or `[Name, argument]`.
std::pair<Yaml, Yaml> SplitCall(const Yaml& value) {
  // The empty Yaml stands for no argument, which is what BakeCall tests for. A list must have
  // exactly two items, so `[Method]` is a mistake.
  if (value.IsScalar()) return {value, Yaml()};
  if (!value.IsList() || value.Items().size() != 2) throw value.Expected("Method or [Method, argument]");
  return {value.Items()[0], value.Items()[1]};
}

// The argument is copied as written, since the method only tells whether it takes one. `[Open, 2]`
// becomes {method: "Open", argument: 2}, and a plain `Open` has no `argument` key.
Json BakeCall(const Placed& target, std::string_view methodName, const Yaml& name, const Yaml& argument) {
  const MethodInfo* method = FindMethod(target, methodName);
  if (!method) throw UnknownMethod(target, false, methodName, name.Where());
  Json call = Json::Object({{"method", methodName}});
  if (!argument) return call;
  if (!method->takesArgument) throw Mistake(name.Where(), fmt::format("expected no argument for {}", methodName));
  return call.Set("argument", AnyValue(argument));
}

}  // namespace

// The name must match exactly, case included. The suggestion ignores case, so `left` is refused
// with a hint at `Left`.
int EnumValue(std::span<const EnumName> names, std::string_view what, std::string_view name, const Place& writtenAt) {
  if (const auto found = std::ranges::find(names, name, &EnumName::name); found != names.end()) return found->value;
  std::vector<std::string> known;
  for (const EnumName& entry : names) known.emplace_back(entry.name);
  throw Unknown(writtenAt, what, name, known);
}

Json NumbersJson(std::span<const double> numbers) {
  constexpr double kSteps = 1e6;
  Json list = Json::Array();
  // Rounds to six decimals, so 0.1 + 0.2 is baked as 0.3. Adding 0.0 turns a negative zero into a
  // plain one: -0.0000001 rounds to -0 and comes out as 0.
  for (double number : numbers) list.Add(std::round(number * kSteps) / kSteps + 0.0);
  return list;
}

void FieldBaker::AddFields(const TypeInfo& type, const Yaml& fields, Json& baked) const {
  for (const Yaml::Entry& entry : fields.Entries()) {
    // One Attempt for each entry, so a wrong field is noted and left out while the rest are still
    // set.
    bake.mistakes.Attempt([&] {
      const std::string& name = entry.key.Text();
      const FieldInfo* field = type.FindField(name);
      if (!field) {
        std::vector<std::string> known;
        for (const FieldInfo& other : type.fields) known.emplace_back(other.name);
        throw Unknown(entry.key.Where(), fmt::format("{} field", type.name), name, known);
      }
      // A null leaves the field unset. Its name has been checked by now, so a misspelt key is
      // reported even without a value.
      if (!entry.value.IsNull()) baked.Set(name, Value(*field->type, entry.value));
    });
  }
}

Json FieldBaker::Value(const FieldType& type, const Yaml& value) const {
  // AddFields drops null fields itself, so from this class a null gets here as an item of a list
  // or an entry of a map. It is baked as null, which keeps the later items at their positions.
  if (value.IsNull() && MayBeNone(type.kind)) return {};
  switch (type.kind) {
    case FieldKind::Bool:
      return value.Bool();
    case FieldKind::Int:
      return value.Integer();
    case FieldKind::Float:
      return value.Number();
    case FieldKind::String:
      return value.Text();
    case FieldKind::Enum:
      return EnumValue(type.names(), "value", value.Text(), value.Where());
    case FieldKind::Vec2:
      return NumbersJson(value.Numbers(2, 2, "[x, y]"));
    case FieldKind::Vec3:
      return NumbersJson(value.Numbers(2, 3, "[x, y, z]"));
    case FieldKind::Rect:
      return NumbersJson(value.Numbers(4, 4, "[x, y, w, h]"));
    case FieldKind::Color:
      return ColorValue(value);
    case FieldKind::NodeRef:
    case FieldKind::ComponentRef:
      return Reference(type, value);
    case FieldKind::Template:
      return TemplateValue(type, value);
    case FieldKind::Sprite:
      return SpriteValue(value, object);
    case FieldKind::Sound:
      return SoundValue(value);
    case FieldKind::Film:
      return KnownName(bake.films, "film", value);
    case FieldKind::Call:
      return CallValue(value);
    case FieldKind::List:
    case FieldKind::Map:
    case FieldKind::Record:
      return Collection(type, value);
    case FieldKind::Json:
      break;
  }
  // Reached by the Json kind, whose value has no type to be checked against.
  return AnyValue(value);
}

Json FieldBaker::Collection(const FieldType& type, const Yaml& value) const {
  Json baked = type.kind == FieldKind::List ? Json::Array() : Json::Object();
  if (type.kind == FieldKind::Record) {
    AddFields(type.target(), value, baked);
  } else if (type.kind == FieldKind::List) {
    // A length of 0 allows any number of items. The written items are counted, as one that fails
    // below is missing from `baked`.
    if (type.length > 0 && value.Items().size() != type.length) {
      throw value.Expected(fmt::format("a list of {}", type.length));
    }
    for (const Yaml& item : value.Items()) bake.mistakes.Attempt([&] { baked.Add(Value(type.element(), item)); });
  } else {
    for (const Yaml::Entry& entry : value.Entries()) {
      bake.mistakes.Attempt([&] { baked.Set(entry.key.Text(), Value(type.element(), entry.value)); });
    }
  }
  return baked;
}

Json FieldBaker::ColorValue(const Yaml& value) const { return NumbersJson(bake.palette.ReadColor(value)); }

Json FieldBaker::SoundValue(const Yaml& value) const { return KnownName(bake.sounds, "sound", value); }

Json FieldBaker::SpriteValue(const Yaml& value, const Placed& shownBy) const {
  // No picture is baked as an empty guid. A null that comes through Value has already become a
  // JSON null there.
  if (value.IsNull() || value.Is("")) return "";
  if (value.IsMap()) {
    value.CheckKeys({"sprite", "height", "width", "recolor"}, bake.mistakes);
    if (!value["sprite"]) throw value.Expected("a sprite's name or {sprite, height, width, recolor}");
    // In the map form the object gives only its recolor; its height and width are not passed on,
    // so the size is up to the map.
    const Look look = ReadLook(value["height"], value["width"], value["recolor"], shownBy.look.recolor, bake.palette);
    return bake.pictures.Use(bake.pictures.FindArtwork(value["sprite"]), look, definition.Package()).guid;
  }
  // Another picture for an object that was resized is resized with it.
  const Artwork& artwork = bake.pictures.FindArtwork(value);
  Look look = shownBy.look;
  const Artwork* shown = shownBy.sprite ? shownBy.sprite->artwork : nullptr;
  // A size carries over only between artworks of the same drawing, where the ink is measured in
  // the same units. Otherwise the height and width are dropped and the rest of the object's look
  // stays.
  if (!shown || shown->drawing != artwork.drawing) {
    look.width = look.height = std::nullopt;
  } else if (artwork.drawing) {
    // If the shown ink is 200 wide at a width of 3, an artwork with ink 100 wide has the ratio 0.5
    // and gets a width of 1.5. A height or width that was not set stays unset.
    const Point ratio = artwork.ink.Size() / shown->ink.Size();
    if (look.width) *look.width *= ratio.x;
    if (look.height) *look.height *= ratio.y;
  }
  return bake.pictures.Use(artwork, look, definition.Package()).guid;
}

Json FieldBaker::Reference(const FieldType& type, const Yaml& value) const {
  const Placed& target = lookup.Find(object, value.Text(), value.Where());
  RequireComponent(type, target.components, value);
  return target.index;
}

Json FieldBaker::TemplateValue(const FieldType& type, const Yaml& value) const {
  const Definition& named = bake.definitions.FindTemplate(value);
  // The component is required of the template's root.
  RequireComponent(type, ComponentsOf(named.root), value);
  return named.guid;
}

// Unlike CallValue, this neither splits off a path nor searches the parents, and the result has no
// `target`.
Json FieldBaker::OwnCall(const Yaml& value) const {
  const auto [name, argument] = SplitCall(value);
  return BakeCall(object, name.Text(), name, argument);
}

Json FieldBaker::CallValue(const Yaml& value) const {
  const auto [name, argument] = SplitCall(value);
  const std::string_view text = name.Text();
  const size_t dot = text.rfind('.');
  // The last dot ends the path: `Door/Handle.Open` is `Open` on `Door/Handle`, and `...Open` is
  // `Open` on `..`. Without a dot, npos + 1 wraps round to 0 and the whole text is the method.
  const std::string_view method = text.substr(dot + 1);
  const Placed* target = dot == text.npos ? &object : &lookup.Find(object, text.substr(0, dot), name.Where());
  // Without a path, the call goes to the nearest object upward that has the method, beginning with
  // the object itself. With a path just that one object is tried, and BakeCall throws if it lacks
  // the method.
  while (dot == text.npos && !FindMethod(*target, method)) {
    target = target->parent;
    if (!target) throw UnknownMethod(object, true, method, name.Where());
  }
  return BakeCall(*target, method, name, argument).Set("target", target->index);
}

}  // namespace lumo::baker
