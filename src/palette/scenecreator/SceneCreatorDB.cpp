/*
 * Turns a category name into new strip items: EntriesOf finds the list of that name, and
 * GenerateWrappers makes one PaletteWrapper for each entry, in the list's order. Until SetCategory
 * has once succeeded, GetWrappers has no list to work from and returns no items.
 */
#include "palette/scenecreator/SceneCreatorDB.h"

#include "core/entities/IObject.h"
#include "engine/scene/Define.h"
#include "palette/scenecreator/PaletteWrapper.h"

namespace lumo::palette {

LUMO_DEFINE(SceneCreatorPaletteData);

const SceneCreatorPaletteData::Entries* SceneCreatorPaletteData::EntriesOf(std::string_view category) const {
  using DB = SceneCreatorDB;
  const std::pair<std::string_view, const Entries*> lists[] = {
      {DB::WALLPAPERS, &wallpapers}, {DB::FLOORPAPERS, &floors}, {DB::TABLES, &tables},
      {DB::CHAIRS, &chairs},         {DB::BEDS, &beds},          {DB::CROCKERY, &crockery},
      {DB::EATABLES, &eatables},     {DB::TOYS, &toys},          {DB::WALLDECOR, &wallDecor},
      {DB::FLOORDECOR, &floorDecor}, {DB::CLOTHS, &cloths},      {DB::CUPBOARDS, &cupboards}};
  for (const auto& [name, entries] : lists) {
    // Names must match exactly, so "chairs" finds nothing. The pointer leads into this component
    // and lasts no longer than it does.
    if (name == category) return entries;
  }
  return nullptr;
}

bool SceneCreatorDB::SetCategory(std::string_view category) {
  // The palette refills its strip only on true, so choosing the current category again leaves the
  // items alone.
  if (category == currentCategory || !sceneCreatorPaletteData->EntriesOf(category)) return false;
  currentCategory = category;
  return true;
}

SceneCreatorDB::Wrappers SceneCreatorDB::GetWrappers() const {
  const auto* entries = sceneCreatorPaletteData->EntriesOf(currentCategory);
  return entries ? GenerateWrappers(*entries) : Wrappers();
}

SceneCreatorDB::Wrappers SceneCreatorDB::GenerateWrappers(const SceneCreatorPaletteData::Entries& entries) {
  Wrappers wrappers;
  for (const IEntityContainer& entry : entries) wrappers.push_back(std::make_shared<PaletteWrapper>(entry));
  return wrappers;
}

}  // namespace lumo::palette
