#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/Easing.h"
#include "engine/system/Json.h"

namespace lumo {

// What the baker makes of `animations:`; docs/content.md says what each thing means.

enum class AnimatedProperty { x, y, z, rotation, scale, scaleX, scaleY, color, alpha, sprite, active };
LUMO_ENUM(AnimatedProperty, x, y, z, rotation, scale, scaleX, scaleY, color, alpha, sprite, active)

struct AnimationKey {
  LUMO_RECORD(AnimationKey, time, value, ease)

  float time = 0;
  Json value;  // a number, [r, g, b, a], a sprite's GUID or a bool; for `scale` also [x, y]
  Ease ease = Ease::inOutSine;
};

struct AnimationTrack {
  LUMO_RECORD(AnimationTrack, target, property, keys)

  int target = 0;  // into the animator's `targets`
  AnimatedProperty property = AnimatedProperty::x;
  std::vector<AnimationKey> keys;  // by time
};

/// Calls a method on the animator's object, or plays a sound.
struct AnimationEvent {
  LUMO_RECORD(AnimationEvent, time, method, argument, sound)

  float time = 0;
  std::string method;
  Json argument;
  std::string sound;
};

struct AnimationState {
  LUMO_RECORD(AnimationState, name, tracks, events, length, loop, speed, speedParameter, offsetParameter, layer, weight,
              blend, reset, isDefault, next, when, from, triggers, enter, exit)

  std::string name;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // by time
  float length = 0;                    // seconds; the baker makes it the last key's or event's time unless given
  bool loop = false;
  float speed = 1;
  std::string speedParameter;
  std::string offsetParameter;
  int layer = 0;
  float weight = 1;  // of its layer, to begin with
  float blend = 0;   // seconds
  bool reset = false;
  bool isDefault = false;
  std::string next;
  std::map<std::string, bool> when;
  std::vector<std::string> from;
  std::vector<std::string> triggers;
  std::string enter;
  std::string exit;
};

}  // namespace lumo
