#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace lumo::core {
class IObject;
}

namespace lumo::palette {

class PaletteWrapper;

/// One entry of the catalogue.
using IEntityContainer = Template<core::IObject>;

/// What the scene creator offers, by category and in the order of the strip.
class SceneCreatorPaletteData : public Component {
  LUMO_COMPONENT(SceneCreatorPaletteData, Component, wallpapers, floors, tables, chairs, beds, crockery, eatables, toys,
                 wallDecor, floorDecor, cloths, cupboards)

 public:
  using Entries = std::vector<IEntityContainer>;

  /// Null for a name that is no category.
  const Entries* EntriesOf(std::string_view category) const;

  Entries wallpapers, floors, tables, chairs, beds, crockery, eatables, toys, wallDecor, floorDecor, cloths, cupboards;
};

/// Knows the category on show, and makes the strip's items for it.
class SceneCreatorDB {
 public:
  using Wrappers = std::vector<std::shared_ptr<PaletteWrapper>>;

  static constexpr std::string_view WALLPAPERS = "WALLPAPERS";
  static constexpr std::string_view FLOORPAPERS = "FLOORPAPERS";
  static constexpr std::string_view TABLES = "TABLES";
  static constexpr std::string_view CHAIRS = "CHAIRS";
  static constexpr std::string_view BEDS = "BEDS";
  static constexpr std::string_view CROCKERY = "CROCKERY";
  static constexpr std::string_view EATABLES = "EATABLES";
  static constexpr std::string_view TOYS = "TOYS";
  static constexpr std::string_view WALLDECOR = "WALLDECOR";
  static constexpr std::string_view FLOORDECOR = "FLOORDECOR";
  static constexpr std::string_view CLOTHS = "CLOTHS";
  static constexpr std::string_view CUPBOARDS = "CUPBOARDS";

  /// False for an unknown category and for the current one.
  bool SetCategory(std::string_view category);
  const std::string& CurrentCategory() const { return currentCategory; }

  /// New items for the current category.
  Wrappers GetWrappers() const;
  static Wrappers GenerateWrappers(const SceneCreatorPaletteData::Entries& entries);

  Template<SceneCreatorPaletteData> sceneCreatorPaletteData;

 private:
  std::string currentCategory;
};

}  // namespace lumo::palette
