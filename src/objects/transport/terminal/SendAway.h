#pragma once

namespace lumo::core {
class IEntity;
class IObject;
}  // namespace lumo::core

namespace lumo::terminal {

/// Takes a thing out of play as a bin does, once a machine has swallowed it: a person goes back to the drawer, a thing
/// of the room's comes back to its place after a while, and only what a machine made is gone for good. A place on the
/// machine itself would have it swallowed again and again, so such a thing comes back on the floor before the machine.
void SendAway(core::IObject& thing, const core::IEntity& machine);

}  // namespace lumo::terminal
