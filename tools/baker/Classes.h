#pragma once

#include <string_view>
#include <vector>

#include "baker/Definitions.h"
#include "engine/scene/Type.h"

namespace lumo::baker {

/// The component class of that name, bare where no other class has it, else qualified.
const TypeInfo& FindClass(std::string_view name, const Place& namedAt);

/// Whether the type is, or derives from, the class of that name.
bool IsA(const TypeInfo& type, std::string_view className);

/// Whether `sprite` sets this component's picture.
bool ShowsSprite(const ComponentText& component);

/// The object's written components, then those that `sprite`, `collider` and `animations` add.
std::vector<ComponentText> ComponentsOf(const ObjectText& object);

/// Whether the baker is to work out the shape of the object's collider.
bool GetsColliderShape(const ObjectText& object);

/// A short key, such as `order`, and the field of a renderer that it stands for.
struct ShortKey {
  std::string_view key, field;
};
inline constexpr ShortKey kRendererKeys[] = {
    {"color", "color"}, {"order", "sortingOrder"}, {"flipX", "flipX"}, {"flipY", "flipY"}};

/// The component that a short key sets: the one with the picture, else the first that is no entity and has the field.
const ComponentText* ComponentFor(const ShortKey& key, const std::vector<ComponentText>& components);

}  // namespace lumo::baker
