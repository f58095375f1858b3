#pragma once

namespace lumo::core {
class IObject;
}

namespace lumo::terminal {

/// Takes a thing out of play as a bin does, once a machine has swallowed it: a person goes back to the drawer, a thing
/// of the room's comes back to its place after a while, and only what a machine made is gone for good.
void SendAway(core::IObject& thing);

}  // namespace lumo::terminal
