/*
 * Switches the room between two areas by reshaping the hub's own collider and then replacing the
 * scroller.
 */
#include "objects/library/scene_links/HiddenContinuous.h"

#include "core/systems/IOScrollingObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(HiddenContinuous);

void HiddenContinuous::SwitchScene() {
  constexpr Vec3 kBehindEverything{0, 0, 100};
  isHiddenScene = !isHiddenScene;
  // This has to come before the new scroller is made, or that would take its limits from the area
  // being left.
  Get<Collider>()->CopyFrom(isHiddenScene ? *hiddenCollider : *parentCollider);

  // A new scroller takes its limits from the new box, and brings no fling along.
  scrollingListner->GetNode().Destroy();
  Node& scroller = Node::Create("ScrollingObject", GetNode());
  scroller.SetLocalPosition(kBehindEverything);
  scrollingListner = scroller.Add<core::IOScrollingObject>();
  scrollingListner->SetISystem(this);
}

std::vector<Rect> HiddenContinuous::Areas() const {
  std::vector<Rect> areas;
  for (const Ref<Collider>& area : {parentCollider, hiddenCollider}) {
    // An area that is not set is left out, so the list can be shorter than two.
    if (area) areas.push_back(area->ShapeBounds());
  }
  return areas;
}

}  // namespace lumo::library
