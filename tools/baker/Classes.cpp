/*
 * Looks up component classes by name and works out which components an object ends up with.
 * ComponentsOf starts from the written ones and adds a SpriteRenderer, Collider or Animator where
 * the object's keys call for one and nothing present fills that role. The other functions answer
 * the questions that this raises about sprites, short keys and collider shapes.
 */
#include "baker/Classes.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace lumo::baker {

const TypeInfo& FindClass(std::string_view name, const Place& namedAt) {
  const std::vector<const TypeInfo*> types = TypesNamed(name);
  if (types.size() == 1) return *types.front();
  std::vector<std::string> names;
  for (const TypeInfo* type : types.empty() ? AllTypes() : types) names.push_back(WrittenName(*type));
  if (types.empty()) throw Unknown(namedAt, "class", name, names);
  throw Mistake(namedAt, fmt::format("several classes are called {}: write one of {}", name, fmt::join(names, ", ")));
}

bool IsA(const TypeInfo& type, std::string_view className) {
  return type.name == className || (type.base && IsA(*type.base, className));
}

bool ShowsSprite(const ComponentText& component) {
  return component.copy.empty() && (IsA(*component.type, "SpriteRenderer") || IsA(*component.type, "Image") ||
                                    IsA(*component.type, "SpriteMask"));
}

bool GetsColliderShape(const ObjectText& object) {
  // A `collider` key decides alone, and only `fit: none` says no. Without the key, some component
  // must need a collider and no Collider may bring a size, radius or points.
  if (const Yaml collider = object["collider"]) return !collider["fit"].Is("none");
  const auto hasOwnShape = [](const ComponentText& component) {
    const Yaml& fields = component.fields;
    return IsA(*component.type, "Collider") && (fields["size"] || fields["radius"] || fields["points"]);
  };
  return std::ranges::any_of(object.components, [](auto& component) { return component.type->needsCollider; }) &&
         std::ranges::none_of(object.components, hasOwnShape);
}

const ComponentText* ComponentFor(const ShortKey& key, const std::vector<ComponentText>& components) {
  const ComponentText* first = nullptr;
  for (const ComponentText& component : components) {
    if (component.type->needsCollider || !component.type->FindField(key.field)) continue;
    if (ShowsSprite(component)) return &component;
    if (!first) first = &component;
  }
  return first;
}

std::vector<ComponentText> ComponentsOf(const ObjectText& object) {
  std::vector<ComponentText> components = object.components;
  const auto ensure = [&](std::string_view className) {
    // A derived class counts too, so an object with a special kind of Collider gets no plain one
    // beside it.
    if (std::ranges::any_of(components, [&](auto& other) { return IsA(*other.type, className); })) return;
    components.push_back({&FindClass(className, object.place), "", object.place, Yaml()});
  };
  const bool hasSprite = !object.sprites.empty() && !object.sprites.back().value.IsNull();
  // True for a short key that no component so far can take: `color` alone can thus bring in a
  // SpriteRenderer without any sprite.
  const auto setsNothing = [&](const ShortKey& key) { return object[key.key] && !ComponentFor(key, components); };
  if ((hasSprite || std::ranges::any_of(kRendererKeys, setsNothing)) && std::ranges::none_of(components, ShowsSprite)) {
    ensure("SpriteRenderer");
  }
  if (GetsColliderShape(object)) ensure("Collider");
  if (object["animations"]) ensure("Animator");
  return components;
}

}  // namespace lumo::baker
