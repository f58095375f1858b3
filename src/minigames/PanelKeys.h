#pragma once

#include "engine/audio/Sound.h"

namespace lumo::core {
class IObject;
}

namespace lumo::minigames {

// What the keys, answer buttons and close buttons of the vault panels share.

/// A button of a panel: never picked up, and nothing is dropped on it.
void MakeButton(core::IObject& button);

/// The sound a key clicks with: the one its file names, or else the panels' own click.
Sound KeyClick(const Sound& named);

/// A button that clicks when it is tapped.
void MakeKey(core::IObject& key, Sound& tapSound);

/// Plays the sound on the object, if it has one.
void PlayIfAny(const core::IObject& object, const Sound& sound);

}  // namespace lumo::minigames
