/*
 * Init spaces the levels one slot apart and stands their bottoms at the height of baseLine.
 */
#include "objects/library/shelves/DynamicLevels.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(DynamicLevels);

void DynamicLevels::ButtonPlacing() {
  if (levels.empty()) return;
  const float slot = iSystem->cameraSize.x / static_cast<float>(levels.size());
  const float floor = GetNode().ToWorld(baseLine).y;
  // With a view 12 wide and three levels, a slot is 4 and they stand at local x -4, 0 and 4.
  float x = -slot;
  for (const Ref<core::IObject>& level : levels) {
    level->SetLocalPosition({x, GetNode().ToLocal(level->PositionAfterSettingBottom(floor)).y, 0});
    x += slot;
  }
}

}  // namespace lumo::library
