/*
 * Runs a state machine for each animation layer: game code and rules leave requests, and `Advance`
 * acts on them. One step follows the rules and triggers, takes up each layer's request, moves the
 * clocks on, has the Poser write a pose when something may have moved, then fires events and
 * queues follow-up states. A call made from an event therefore takes effect in the next step.
 * `Playback` is built at first use and keeps pointers into the animator's state list, so that list
 * must not change afterwards.
 */
#include "engine/animation/Animator.h"

#include <map>
#include <optional>
#include <set>

#include "engine/animation/AnimationState.h"
#include "engine/animation/Poser.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Define.h"

namespace lumo {
namespace {

constexpr float kTimeSlack = 1e-4F;  // seconds; sixtieths do not add up exactly

template <class List>
bool Lists(const List& list, std::string_view name) {
  return std::ranges::find(list, name) != list.end();
}

}  // namespace

/// Decides which state each layer plays and fires its events; the Poser moves the objects.
class Animator::Playback {
 public:
  struct Request {
    const AnimationState* state;
    std::optional<float> restartAt;
  };

  struct Layer : PlayingLayer {
    std::optional<Request> request;
    float eventsFiredUntil = 0;  // events before this time are done
  };

  // Makes a slot for each number up to the highest layer in use, so a gap such as layer 1 between
  // 0 and 2 becomes a layer that plays nothing.
  explicit Playback(Animator& animator) : animator(animator), poser(*animator.states, animator.targets) {
    for (const AnimationState& state : *animator.states) {
      layers.resize(std::max<std::size_t>(layers.size(), state.layer + 1));
      if (state.isDefault) layers[state.layer].weight = state.weight;
    }
  }

  const AnimationState* Find(std::string_view name) const {
    const auto found = std::ranges::find(*animator.states, name, &AnimationState::name);
    return found == animator.states->end() ? nullptr : &*found;
  }

  Layer* LayerAt(int index) { return index >= 0 && index < std::ssize(layers) ? &layers[index] : nullptr; }

  void Ask(std::string_view name, std::optional<float> restartAt) {
    if (const AnimationState* state = Find(name)) {
      layers[state->layer].request = {state, restartAt};
    } else {
      ReportError("{} has no animation \"{}\"", animator.GetNode().Path(), name);
    }
  }

  void AskForDefaults() {
    for (const AnimationState& state : *animator.states) {
      // A layer that still has a state or a request keeps it, so an animator that was only paused
      // goes on where it stopped.
      if (state.isDefault && !Upcoming(state.layer)) Ask(state.name, 0);
    }
    for (const char* name : {"idle", "Idle"}) {
      const AnimationState* state = Find(name);
      if (state && !Upcoming(state->layer)) Ask(name, 0);
    }
    changed = true;
  }

  void Halt() {
    for (Layer& layer : layers) {
      layer.state = nullptr;
      layer.request.reset();
    }
    triggers.clear();
  }

  void Advance(float seconds) {
    // `changed` is cleared before the rules run, so that a state entered further down can set it
    // again and have them looked at in the next step.
    if (std::exchange(changed, false) || !triggers.empty()) FollowRules();
    for (Layer& layer : layers) {
      TakeRequest(layer);
      if (!layer.state) continue;
      const AnimationState& state = *layer.state;
      // Judged before the clock moves, so that the step that crosses the end is still posed: in a
      // state 1 s long, the step from 0.99 to 1.007 poses the end.
      const bool wasMoving = state.loop || layer.time < state.length || layer.age < state.blend;
      const float factor = state.speedParameter.empty() ? 1 : animator.GetFloat(state.speedParameter);
      layer.time = std::max(0.0F, layer.time + seconds * animator.speed * state.speed * factor);
      // Not scaled by any speed, so a slowed state takes no longer to blend in.
      layer.age += seconds;
      needsPose |= wasMoving && !state.tracks.empty();
    }
    if (std::exchange(needsPose, false)) {
      poser.Begin();
      for (const Layer& layer : layers) poser.Lay(layer);
      poser.Finish();
    }
    for (Layer& layer : layers) {
      FireEvents(layer);
      MoveOn(layer);
    }
  }

  std::vector<Layer> layers;
  std::map<std::string, float, std::less<>> parameters;
  std::vector<std::string> triggers;
  bool changed = true;  // since the rules were last followed
  bool needsPose = false;

 private:
  // What the layer will play once its request is taken. Rules judge by this, so a second trigger
  // in the same step sees the state that the first one asked for.
  const AnimationState* Upcoming(int layer) const {
    return layers[layer].request ? layers[layer].request->state : layers[layer].state;
  }

  bool MayEnter(const AnimationState& state) const {
    const AnimationState* current = Upcoming(state.layer);
    if (!state.from.empty() && !(current && Lists(state.from, current->name))) return false;
    return std::ranges::all_of(state.when,
                               [this](const auto& rule) { return animator.GetBool(rule.first) == rule.second; });
  }

  /// Whether the state's layer plays it, or one of those that follow it by `next`.
  bool IsUnderWay(const AnimationState& state) const {
    // If jump has fall as its `next`, jump counts as under way while fall plays, and its rule does
    // not start it again. The hop limit ends the walk when a chain loops back on itself.
    const AnimationState* link = &state;
    for (std::size_t hops = 0; link && hops < animator.states->size(); ++hops, link = Find(link->next)) {
      if (link == Upcoming(state.layer)) return true;
    }
    return false;
  }

  // Returns whether the trigger is used up. One that no state lists is read as a state's name and
  // then dropped; a listed one stays set until some state may enter.
  bool TakeTrigger(const std::string& trigger) {
    bool isListed = false;
    std::set<int> takenBy;
    for (const AnimationState& state : *animator.states) {
      if (!Lists(state.triggers, trigger)) continue;
      isListed = true;
      // The order of the two tests matters: a state that may not enter must not claim its layer,
      // or a later one could not take the trigger there.
      if (MayEnter(state) && takenBy.insert(state.layer).second) Ask(state.name, 0);
    }
    if (!isListed) Ask(trigger, 0);
    return !isListed || !takenBy.empty();
  }

  void FollowRules() {
    std::set<int> moved;
    for (const AnimationState& state : *animator.states) {
      if (state.when.empty() || !state.triggers.empty() || !MayEnter(state)) continue;
      // With `from` given, only the state itself counts as being there, so its rule can start it
      // again from a follower that `from` lists.
      const bool alreadyThere = state.from.empty() ? IsUnderWay(state) : Upcoming(state.layer) == &state;
      if (!alreadyThere && moved.insert(state.layer).second) Ask(state.name, std::nullopt);
    }
    // Triggers come after the rules, so on a shared layer their request replaces the rule's.
    std::erase_if(triggers, [this](const std::string& trigger) { return TakeTrigger(trigger); });
  }

  void TakeRequest(Layer& layer) {
    // Emptied before any method is called, so a request made by `exit` or `enter` is kept instead
    // of being wiped.
    const std::optional<Request> request = std::exchange(layer.request, std::nullopt);
    if (!request || (request->state == layer.state && !request->restartAt)) return;
    const AnimationState* left = std::exchange(layer.state, request->state);
    // Both parts are shares of the length: restarting at 0.5 with an offset of 0.25 in a state 2 s
    // long sets the clock to 1.5.
    const float start = request->restartAt.value_or(0) + animator.GetFloat(layer.state->offsetParameter);
    layer.time = layer.eventsFiredUntil = start * layer.state->length;
    layer.age = 0;
    poser.Enter(*layer.state);
    // The new state may satisfy another's `from`, and even a state without length needs one pose.
    changed = needsPose = true;
    if (left) CallMethod(left->exit, {});
    CallMethod(request->state->enter, {});
  }

  void FireEvents(Layer& layer) {
    const AnimationState* state = layer.state;
    if (!state || state->events.empty()) return;
    const float until = layer.time + kTimeSlack;
    // Moved on before any event runs, so a method that calls `Evaluate` meets an empty window
    // rather than the same events.
    const float from = std::exchange(layer.eventsFiredUntil, until);
    const bool repeats = state->loop && state->length > 0;
    for (const AnimationEvent& event : state->events) {
      // The clock of a loop is not wrapped, so this finds the event's first occurrence at or after
      // `from`. With a length of 2, an event at 0.5 and `from` at 3, ceil(2.5 / 2) gives 2 laps,
      // and it is due at 4.5.
      const float laps = repeats ? std::max(0.0F, std::ceil((from - event.time) / state->length)) : 0;
      const float due = event.time + laps * state->length;
      // An earlier event may have switched the object off.
      if (due < from || due >= until || layer.state != state) continue;
      if (!event.sound.empty()) Service<Audio>().Play(Sound(event.sound));
      CallMethod(event.method, event.argument);
    }
  }

  void MoveOn(Layer& layer) {
    const AnimationState* state = layer.state;
    if (!state || state->loop || state->next.empty() || layer.request) return;
    // The request is taken in the next step, after this one has written the end pose.
    if (layer.time + kTimeSlack >= state->length) Ask(state->next, 0);
  }

  void CallMethod(const std::string& method, const Json& argument) { Call{animator.GetNode(), method, argument}(); }

  Animator& animator;
  Poser poser;
};

LUMO_DEFINE(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

Animator::Playback& Animator::State() const {
  if (!playback) playback = std::make_unique<Playback>(const_cast<Animator&>(*this));
  return *playback;
}

void Animator::Play(std::string_view state) { State().Ask(state, std::nullopt); }

void Animator::PlayAt(std::string_view state, float normalizedTime) { State().Ask(state, normalizedTime); }

void Animator::SetTrigger(std::string_view trigger) {
  ResetTrigger(trigger);
  State().triggers.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) { std::erase(State().triggers, trigger); }

void Animator::SetFloat(std::string_view name, float value) {
  // An unset parameter reads 0, so setting it to 0 stores nothing and does not wake the rules.
  if (GetFloat(name) == value) return;
  State().parameters[std::string(name)] = value;
  State().changed = true;
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = State().parameters.find(name);
  return found == State().parameters.end() ? 0 : found->second;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (Playback::Layer* found = State().LayerAt(layer)) {
    State().needsPose |= std::exchange(found->weight, Clamp01(weight)) != Clamp01(weight);
  }
}

float Animator::LayerWeight(int layer) const {
  const Playback::Layer* found = State().LayerAt(layer);
  return found ? found->weight : 0;
}

bool Animator::HasState(std::string_view state) const { return State().Find(state) != nullptr; }

bool Animator::HasTrigger(std::string_view trigger) const {
  // A state's own name counts, because `TakeTrigger` plays the state so named when none lists the
  // trigger.
  return HasState(trigger) || std::ranges::any_of(*states, [trigger](const AnimationState& state) {
           return Lists(state.triggers, trigger);
         });
}

std::vector<std::string> Animator::StateNames() const {
  std::vector<std::string> names;
  for (const AnimationState& state : *states) names.push_back(state.name);
  return names;
}

float Animator::Length(std::string_view state) const {
  const AnimationState* found = State().Find(state);
  return found && found->speed > 0 ? found->length / found->speed : 0;
}

std::string_view Animator::CurrentState(int layer) const {
  const Playback::Layer* found = State().LayerAt(layer);
  return found && found->state ? std::string_view(found->state->name) : std::string_view();
}

bool Animator::IsPlaying(std::string_view state) const {
  const AnimationState* found = State().Find(state);
  return found && State().layers[found->layer].state == found;
}

float Animator::CurrentLength(int layer) const { return Length(CurrentState(layer)); }

float Animator::NormalizedTime(int layer) const {
  const Playback::Layer* found = State().LayerAt(layer);
  if (!found || !found->state) return 0;
  // The slack matches `MoveOn`: at 0.49995 of 0.5 s this already gives 1.0001, so both agree that
  // the state is over. A state without length counts as over at once.
  return found->state->length > 0 ? (found->time + kTimeSlack) / found->state->length : 1;
}

void Animator::OnEnable() { State().AskForDefaults(); }

void Animator::OnDisable() {
  // Merely disabled, it is paused; deactivated, it starts afresh.
  if (!GetNode().IsActive()) State().Halt();
}

void Animator::Advance(float seconds) { State().Advance(seconds); }

}  // namespace lumo
