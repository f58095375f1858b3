/*
 * Looks a style up by index and answers a copy, so changing the result leaves the table alone.
 */
#include "characters/skin/HairStyleAssetManager.h"

#include "engine/scene/Define.h"

namespace lumo::characters {

LUMO_DEFINE(HairStyleAssetManager);

std::optional<HairStyle> HairStyleAssetManager::GetHairStyle(int index) const {
  if (index < 0 || index >= std::ssize(hairStyles)) return std::nullopt;
  return hairStyles[index];
}

}  // namespace lumo::characters
