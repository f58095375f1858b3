/*
 * Turns the layers' states and clocks into values on scene objects, through one channel for each
 * object and property that a track keys. The constructor makes the channels and records the rest
 * poses; later, `Enter` prepares them for a new state, and each pose runs `Begin`, `Lay` and
 * `Finish`. `base` is what layer 0 last left and lasts from pose to pose, while `shown` is rebuilt
 * from it each time with the higher layers on top. Only channels marked `due` are written.
 */
#include "engine/animation/Poser.h"

#include "engine/scene/Component.h"

namespace lumo {
namespace {

using enum AnimatedProperty;

constexpr int kPropertyCount = static_cast<int>(active) + 1;

/// A component's authored field, so that sprites, images, texts and whatever comes later are all animated alike.
template <class T>
T* FindField(const Node& node, std::string_view name, FieldKind kind) {
  for (const auto& component : node.Components()) {
    const FieldInfo* field = component->Type().FindField(name);
    // The kind check is what makes the cast right, so callers must pass the kind that belongs to
    // `T`.
    if (field && field->type->kind == kind) return static_cast<T*>(field->address(component.get()));
  }
  return nullptr;
}

Sprite* SpriteOf(const Node& node) { return FindField<Sprite>(node, "sprite", FieldKind::Sprite); }

Color* ColorOf(const Node& node) { return FindField<Color>(node, "color", FieldKind::Color); }

float* AlphaOf(const Node& node) {
  if (auto* own = FindField<float>(node, "alpha", FieldKind::Float)) return own;
  Color* tint = ColorOf(node);
  return tint ? &tint->a : nullptr;
}

Vec4 Numbers(const Json& value) {
  if (value.IsBool()) return Vec4(value.AsBool() ? 1 : 0);
  if (!value.IsArray()) return Vec4(value.AsFloat());
  return {value.AsVec3(), value[3].AsFloat(1)};
}

struct Sample {
  Vec4 numbers;
  const Json* held;  // the value of the last key passed
};

// Needs at least one key. Before the first key it gives that key's value, after the last key the
// last value. Of two keys at the same time the later one in the list holds from then on, which
// makes a jump.
Sample SampleAt(const AnimationTrack& track, float time) {
  const auto next = std::ranges::upper_bound(track.keys, time + 1e-4F, {}, &AnimationKey::time);
  const AnimationKey& last = next == track.keys.begin() ? *next : *(next - 1);
  const bool steps = track.property == sprite || track.property == active;
  if (steps || next == track.keys.begin() || next == track.keys.end()) return {Numbers(last.value), &last.value};
  // The ease belongs to the key being approached: a linear key of 10 at 1 s, after a 0 at 0 s,
  // gives 2.5 at 0.25 s.
  return {Eased(next->ease, Numbers(last.value), Numbers(next->value), InverseLerp(last.time, next->time, time)),
          nullptr};
}

}  // namespace

Poser::Poser(const std::vector<AnimationState>& states, const std::vector<Ref<Node>>& nodes)
    : channelIndex(nodes.size() * kPropertyCount, -1) {
  for (const Ref<Node>& node : nodes) {
    targets.push_back(node ? Target{node, node->LocalPosition(), node->LocalRotation(), node->LocalScale()} : Target{});
  }
  for (const AnimationState& state : states) {
    for (const AnimationTrack& track : state.tracks) {
      // One bit for each layer, so layer numbers must stay below the bit width of `unsigned`.
      ForChannels(track, [&](Channel& channel, int) { channel.keyedByLayers |= 1U << state.layer; });
    }
  }
}

// Makes the channel on first demand. The reference lasts only until another channel is added,
// since the vector may then move.
Poser::Channel& Poser::ChannelOf(int target, AnimatedProperty property) {
  int& index = channelIndex.at(target * kPropertyCount + static_cast<int>(property));
  if (index < 0) {
    index = static_cast<int>(channels.size());
    ReadRest(channels.emplace_back(Channel{target, property}));
  }
  return channels[index];
}

// `scale` is kept as its two axes, so that one state may key both and another only one.
template <class Visit>
void Poser::ForChannels(const AnimationTrack& track, Visit visit) {
  if (track.keys.empty()) return;
  if (track.property != scale) return visit(ChannelOf(track.target, track.property), 0);
  visit(ChannelOf(track.target, scaleX), 0);
  visit(ChannelOf(track.target, scaleY), 1);
}

void Poser::ReadRest(Channel& channel) const {
  const Ref<Node>& node = targets[channel.target].node;
  if (!node) return;
  // Scale is kept as a factor and so rests at 1, while position and rotation are offsets and keep
  // the default 0. The other properties rest at the object's own value.
  if (channel.property == scaleX || channel.property == scaleY) channel.rest = Vec4(1);
  if (channel.property == active) channel.rest = Vec4(node->IsActiveSelf() ? 1 : 0);
  if (const Color* tint = channel.property == color ? ColorOf(*node) : nullptr) {
    channel.rest = {tint->r, tint->g, tint->b, tint->a};
  }
  if (const float* opacity = channel.property == alpha ? AlphaOf(*node) : nullptr) channel.rest = Vec4(*opacity);
  if (const Sprite* picture = channel.property == sprite ? SpriteOf(*node) : nullptr) channel.restSprite = *picture;
  channel.base = channel.shown = channel.rest;
}

void Poser::Enter(const AnimationState& state) {
  for (Channel& channel : channels) {
    // Goes by what any state of the layer keys, not just the new one, so that properties which the
    // new state leaves out are reset or blended too.
    if (!(channel.keyedByLayers & (1U << state.layer))) continue;
    if (state.reset && state.layer == 0 && (channel.base != channel.rest || channel.baseSprite)) {
      channel.base = channel.rest;
      channel.baseSprite = nullptr;
      // The new state may not key this channel, and then nothing else would have the reset value
      // written.
      channel.due = true;
    }
    const bool blends = state.blend > 0 && channel.property != sprite && channel.property != active;
    if (blends) {
      channel.blendFrom = channel.shown;
      channel.blendingLayer = state.layer;
    }
  }
}

void Poser::Begin() {
  for (Channel& channel : channels) {
    // A channel that a higher layer changed last time is written again, so that it falls back to
    // `base` if that layer no longer touches it.
    channel.due |= std::exchange(channel.overlaid, false);
    channel.shown = channel.base;
    channel.shownSprite = channel.baseSprite;
  }
}

void Poser::Lay(const PlayingLayer& layer) {
  if (!layer.state) return;
  const AnimationState& state = *layer.state;
  const float time = state.loop ? Repeat(layer.time, state.length) : std::min(layer.time, state.length);
  const bool isBase = state.layer == 0;
  for (const AnimationTrack& track : state.tracks) {
    const bool steps = track.property == sprite || track.property == active;
    // A switch does nothing before its first key.
    if (track.keys.empty() || (steps && time + 1e-4F < track.keys.front().time)) continue;
    // The lowest layer ignores its weight. Switches cannot be mixed, so on higher layers they
    // count fully from a weight of 0.5 and not at all below it.
    const float weight = isBase ? 1 : steps ? std::round(layer.weight) : layer.weight;
    if (weight == 0) continue;
    const Sample sample = SampleAt(track, time);
    ForChannels(track, [&](Channel& channel, int axis) {
      // `Write` reads a single number from x, so the second axis of a scale is copied there from
      // y.
      channel.shown = LerpUnclamped(channel.shown, axis == 0 ? sample.numbers : Vec4(sample.numbers.y), weight);
      channel.shownSprite = sample.held;
      channel.overlaid = !isBase;
      channel.due = true;
      if (isBase) std::tie(channel.base, channel.baseSprite) = std::tie(channel.shown, sample.held);
    });
  }
  for (Channel& channel : channels) {
    if (channel.blendingLayer != state.layer) continue;
    // A state entered without a blend gives 1 here, which also ends a blend that its predecessor
    // left running on this layer.
    const float progress = state.blend > 0 ? layer.age / state.blend : 1;
    const Vec4 blended = Eased(Ease::inOutSine, channel.blendFrom, channel.shown, progress);
    // At the end of a blend `blended` equals `shown`; the second test still gets that last value
    // written, even if no track of the state keys the channel.
    channel.due |= blended != channel.shown || channel.blendFrom != channel.shown;
    channel.shown = blended;
    if (progress >= 1) channel.blendingLayer = -1;
  }
}

void Poser::Finish() {
  for (Channel& channel : channels) {
    if (std::exchange(channel.due, false) && targets[channel.target].node) Write(channel);
  }
}

void Poser::Write(const Channel& channel) const {
  const Target& target = targets[channel.target];
  Node& node = *target.node;
  const float value = channel.shown.x;
  switch (channel.property) {
    case x:
      // Sets one axis and reads the others back, so code can move the object along an axis that no
      // track keys.
      return node.SetLocalPosition(WithX(node.LocalPosition(), target.position.x + value));
    case y:
      return node.SetLocalPosition(WithY(node.LocalPosition(), target.position.y + value));
    case z:
      return node.SetLocalPosition(WithZ(node.LocalPosition(), target.position.z + value));
    case rotation:
      return node.SetLocalRotation(target.rotation * RotationZ(value));
    case scale:
    case scaleX:
      return node.SetLocalScale(WithX(node.LocalScale(), target.scale.x * value));
    case scaleY:
      return node.SetLocalScale(WithY(node.LocalScale(), target.scale.y * value));
    case active:
      return node.SetActive(value > 0.5F);
    case color:
      if (Color* tint = ColorOf(node)) *tint = {value, channel.shown.y, channel.shown.z, channel.shown.w};
      return;
    case alpha:
      if (float* opacity = AlphaOf(node)) *opacity = value;
      return;
    case sprite:
      if (Sprite* picture = SpriteOf(node)) {
        // Without a key in force the authored picture comes back.
        const std::string guid = channel.shownSprite ? channel.shownSprite->AsString() : std::string();
        *picture = !channel.shownSprite ? channel.restSprite : guid.empty() ? Sprite() : Sprite(guid);
      }
      return;
  }
}

}  // namespace lumo
