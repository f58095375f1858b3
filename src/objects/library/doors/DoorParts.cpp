/*
 * Helpers that doors and lids share for swapping touch shapes, showing one look out of several and
 * switching the colliders of compartments. DoorSwing remembers when the state last changed, so
 * that a caller can hold back such a switch until the movement is over.
 */
#include "objects/library/doors/DoorParts.h"

#include "engine/physics/Collider.h"

namespace lumo::library {

using namespace core;

Collider& KeepClosedShape(const IObject& door) {
  Node& keeper = Node::Create("Close Door Touch Collider", door.GetNode());
  // Inactive, because it only stores the shape and must not take touches itself.
  keeper.SetActive(false);
  auto& shape = keeper.Add<Collider>();
  shape.CopyFrom(door.TouchCollider());
  return shape;
}

void TakeShape(const IObject& door, int state, const Ref<Collider>& closed, const Ref<Collider>& open) {
  if (state == kClosed && closed) door.TouchCollider().CopyFrom(*closed);
  if (state == kOpen && open) door.TouchCollider().CopyFrom(*open);
}

void ShowOnly(const std::vector<Ref<Node>>& looks, int state) {
  // A state outside the list hides every look.
  for (int each = 0; each < std::ssize(looks); ++each) {
    if (looks[each]) looks[each]->SetActive(each == state);
  }
}

bool SetReachable(Node& slot, bool isReachable) {
  if (const Ref<Collider> own = slot.Get<Collider>()) own->SetEnabled(isReachable);
  bool holdsThings = false;
  slot.Walk(
      [&](Node& node) {
        const Ref<IObject> object = node.Get<IObject>();
        // An object that has yet to join the room has yet to make its colliders, and the tree must not change here.
        if (!object || !object->iSystem) return;
        object->ToggleAllColliders(isReachable);
        holdsThings = true;
      },
      Search::Active);
  return holdsThings;
}

bool DropInFront(const IObject& door, IObject& object) {
  if (object.Bottom() < door.Bottom()) return false;
  // A smaller z is nearer to the viewer.
  object.DropTo(door.Bottom(), door.Position().z - 1);
  return true;
}

bool DoorSwing::Notice(int currentState) {
  // The state starts at -1, so the first call with a real state counts as a change and starts the
  // timing.
  if (std::exchange(state, currentState) == currentState) return false;
  since = GameTime();
  return true;
}

bool DoorSwing::IsOver(float closeDuration, float openDuration) const {
  const float elapsed = GameTime() - since;
  // Closed at time 10 with a closeDuration of 0.5, it is over from 10.5 on. States other than
  // closed and open are never over.
  return (state == kClosed && elapsed >= closeDuration) || (state == kOpen && elapsed >= openDuration);
}

}  // namespace lumo::library
