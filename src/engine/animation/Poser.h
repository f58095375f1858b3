#pragma once

#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace lumo {

/// Where one of an animator's layers is.
struct PlayingLayer {
  const AnimationState* state = nullptr;
  float time = 0;  // seconds into the state, at its speed
  float age = 0;   // seconds since it was entered
  float weight = 1;
};

/// Samples an animator's tracks, mixes its layers and writes the result to the objects. It writes only what is keyed,
/// so code may move whatever the states leave alone.
class Poser {
 public:
  /// Takes the objects' present poses as those that the tracks are relative to.
  Poser(const std::vector<AnimationState>& states, const std::vector<Ref<Node>>& nodes);

  void Enter(const AnimationState& state);

  // One pose: Begin, Lay each layer from the lowest up, Finish.
  void Begin();
  void Lay(const PlayingLayer& layer);
  void Finish();

 private:
  /// One property of one object.
  struct Channel {
    int target;
    AnimatedProperty property;
    Sprite restSprite;
    Vec4 rest{0};
    Vec4 base{0};  // as the lowest layer last left it
    Vec4 shown{0};
    Vec4 blendFrom{0};
    const Json* baseSprite = nullptr;
    const Json* shownSprite = nullptr;
    unsigned keyedByLayers = 0;
    int blendingLayer = -1;
    bool overlaid = false;  // by a higher layer, in the last pose
    bool due = false;       // to be written
  };

  struct Target {
    Ref<Node> node;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };

  Channel& ChannelOf(int target, AnimatedProperty property);
  template <class Visit>
  void ForChannels(const AnimationTrack& track, Visit visit);
  void ReadRest(Channel& channel) const;
  void Write(const Channel& channel) const;

  std::vector<Target> targets;
  std::vector<Channel> channels;
  std::vector<int> channelIndex;  // by target and property
};

}  // namespace lumo
