/*
 * Sends a thing let go low in front of the table down to its foot, a little in front of it in
 * depth.
 */
#include "objects/food_garden/restaurant/IETable.h"

#include "core/entities/IObject.h"
#include "core/surfaces/IETableTop.h"
#include "engine/scene/Define.h"

namespace lumo::restaurant {

using namespace core;

LUMO_DEFINE(IETable);

bool IETable::OnHandleInteractee(IObject& interactee) {
  if (GetNode().Parent() == &interactee.GetNode()) return false;
  const float foot = interactee.Bottom();
  // Both limits are strict: with the origin at 0, tableHalf 1 and the bottom at -1, a foot at 1 is
  // refused and one at 0.9 is taken.
  if (foot >= Position().y + tableHalf || foot <= Bottom()) return false;
  Vec3 target = interactee.PositionAfterSettingBottom(Bottom());
  target.z = Position().z - depth;
  interactee.MoveTo(target, LerpFunction::GetGroundHitFunction());
  return true;
}

std::vector<Ref<IETableTop>> IETable::TableTops() const { return GetNode().GetAllInChildren<IETableTop>(Search::All); }

}  // namespace lumo::restaurant
