/*
 * Moves an element by the length of the whole list: with dist 2 and count 5, by 10 units.
 */
#include "shell/screens/VerticalScrollCheck.h"

#include "engine/scene/Define.h"

namespace lumo::shell {

LUMO_DEFINE(VerticalScrollCheck);

void VerticalScrollCheck::OnUpdate() {
  const Vec3 wholeList(0, dist * static_cast<float>(count), 0);
  if (GetNode().Position().y > max) GetNode().Translate(-wholeList);
  if (GetNode().Position().y < min) GetNode().Translate(wholeList);
}

}  // namespace lumo::shell
