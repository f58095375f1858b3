#pragma once

#include "baker/Lookup.h"
#include "engine/system/Json.h"

namespace lumo::baker {

struct Bake;

/// Checks written values against the types of their fields, and turns them into baked ones. Names are looked up from
/// one object.
class FieldBaker {
 public:
  FieldBaker(Bake& bake, const Definition& definition, const Lookup& lookup, const Placed& object)
      : bake(bake), definition(definition), lookup(lookup), object(object) {}

  /// Sets on `baked` each of the `fields` of a component class or record, and reports those that are wrong.
  void AddFields(const TypeInfo& type, const Yaml& fields, Json& baked) const;
  Json Value(const FieldType& type, const Yaml& value) const;

  Json ColorValue(const Yaml& value) const;
  /// A sprite's name, or {sprite, height, width, recolor}, baked for the object `shownBy`.
  Json SpriteValue(const Yaml& value, const Placed& shownBy) const;
  Json SoundValue(const Yaml& value) const;
  /// `Method` or `[Method, argument]` for a method of the object itself, as {method, argument}.
  Json OwnCall(const Yaml& value) const;

  Bake& bake;
  const Definition& definition;
  const Lookup& lookup;
  const Placed& object;

 private:
  Json Reference(const FieldType& type, const Yaml& value) const;
  Json TemplateValue(const FieldType& type, const Yaml& value) const;
  Json CallValue(const Yaml& value) const;
  Json Collection(const FieldType& type, const Yaml& value) const;
};

/// The number of the enum value called `name`.
int EnumValue(std::span<const EnumName> names, std::string_view what, std::string_view name, const Place& writtenAt);

/// A list of numbers, without the noise that arithmetic leaves in their last digits.
Json NumbersJson(std::span<const double> numbers);

}  // namespace lumo::baker
