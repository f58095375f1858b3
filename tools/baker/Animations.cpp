/*
 * Turns the written animations of one object into the targets and states of its Animator. Each
 * state is first merged with the one it is like, then its keys are sorted into settings, timed
 * events and tracks. A track names the object it moves, and its number comes from a list that all
 * states share, so that list is written only after the last state is baked. States, keys and
 * events are attempted one by one, so that one mistake does not hide the next.
 */
#include "baker/Animations.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "baker/Bake.h"
#include "engine/animation/AnimationState.h"

namespace lumo::baker {
namespace {

// BakeState takes a key outside this list for a track, so a new setting needs its name here as
// well as a branch in AddSetting. 'like' has no branch, because Inherited has dealt with it by
// then.
constexpr std::array kStateKeys = {"loop",  "length", "speed",  "speedParameter", "next",           "layer",   "blend",
                                   "enter", "exit",   "like",   "reset",          "default",        "trigger", "when",
                                   "from",  "events", "sounds", "weight",         "offsetParameter"};

/// One name or a list of them.
std::vector<Yaml> OneOrMore(const Yaml& value) { return value.IsScalar() ? std::vector{value} : value.Items(); }

/// Things that happen at a time, kept in its order.
class Timeline {
 public:
  void Add(double time, Json what) { entries.emplace(time, what.Set("time", time)); }
  double End() const { return entries.empty() ? 0 : entries.rbegin()->first; }

  Json ToJson() const {
    Json list = Json::Array();
    for (const auto& [time, what] : entries) list.Add(what);
    return list;
  }

 private:
  // An event and a sound may share a time: a multimap keeps both, in the order they were added.
  std::multimap<double, Json> entries;
};

double ReadTime(const Yaml& key) {
  if (!key.IsNumber() || key.Number() < 0) throw key.Expected("a time in seconds");
  return key.Number();
}

class AnimatorBaker {
 public:
  explicit AnimatorBaker(const FieldBaker& fields)
      : fields(fields), mistakes(fields.bake.mistakes), animations(fields.object.text["animations"]) {}

  void BakeInto(Json& baked) {
    std::vector<Json> states;
    for (const Yaml::Entry& entry : animations.Entries()) {
      if (entry.value.IsNull()) continue;
      mistakes.Attempt([&] { states.push_back(BakeState(entry.key.Text(), Inherited(entry.value, 0))); });
    }
    Json stateList = Json::Array();
    // Runs once all states are baked, since a later one may claim the layer with 'default'. The
    // flag goes into the list itself: with both 'idle' and 'Idle' on one layer, the first gets it
    // and then blocks the second.
    for (Json& state : states) {
      if (IsDefaultByName(state, states)) state.Set("isDefault", true);
      stateList.Add(state);
    }
    Json targetList = Json::Array();
    // The index is the object's place among the blueprint's nodes, so the objects must be numbered
    // before any Animator is baked.
    for (const Placed* target : targets) targetList.Add(target->index);
    baked.Set("targets", targetList).Set("states", stateList);
  }

 private:
  static bool IsDefaultByName(const Json& state, const std::vector<Json>& all) {
    const std::string name = state["name"].AsString();
    const auto isItsLayersDefault = [&](const Json& other) {
      return other["isDefault"].AsBool() && other["layer"].AsInt() == state["layer"].AsInt();
    };
    // A written 'default: false' also sets isDefault, which keeps an idle state from being chosen
    // by its name.
    return (name == "idle" || name == "Idle") && !state.Has("isDefault") &&
           std::ranges::none_of(all, isItsLayersDefault);
  }

  const std::string& StateName(const Yaml& name) const {
    if (!animations[name.Text()].IsNull()) return name.Text();
    std::vector<std::string> known;
    for (const Yaml::Entry& entry : animations.Entries()) known.push_back(entry.key.Text());
    throw Unknown(name.Where(), "state", name.Text(), known);
  }

  /// A state takes over all of the one that it is `like` but for what would make the two compete.
  Yaml Inherited(const Yaml& state, size_t depth) const {
    const Yaml like = state["like"];
    if (like.IsNull()) return state;
    // A chain without a loop visits no state twice, so it cannot get deeper than the number of
    // entries. With two states that are like each other, the depth runs 0, 1, 2 and the throw
    // comes at 3.
    if (depth > animations.Entries().size()) throw Mistake(like.Where(), "inheritance loop at state " + like.Text());
    std::vector<Yaml::Entry> base = Inherited(animations[StateName(like)], depth + 1).Entries();
    // Only the base loses these keys; the state's own come in with the merge.
    std::erase_if(base, [](const Yaml::Entry& entry) { return entry.key.Is("default") || entry.key.Is("trigger"); });
    return Yaml::Merge(Yaml::Map(state.Where(), std::move(base)), state, 1);
  }

  Json BakeState(const std::string& name, const Yaml& text) {
    Json state = Json::Object({{"name", name}});
    Json tracks = Json::Array();
    Timeline events;
    double length = 0;
    for (const Yaml::Entry& entry : text.Entries()) {
      if (entry.value.IsNull()) continue;
      mistakes.Attempt([&] {
        // Tested before kStateKeys, which holds these two names as well: AddSetting has no branch
        // for them and would drop them silently.
        if (entry.key.Is("events") || entry.key.Is("sounds")) {
          AddEvents(entry, events);
        } else if (std::ranges::count(kStateKeys, entry.key.Text()) > 0) {
          AddSetting(entry.key.Text(), entry.value, state);
        } else {
          tracks.Add(BakeTrack(entry, length));
        }
      });
    }
    // A written length wins. Otherwise the state lasts until its last key or event: with tracks
    // ending at 0.5 and a sound at 0.8 it gets 0.8.
    if (!state.Has("length")) state.Set("length", std::max(length, events.End()));
    return state.Set("tracks", tracks).Set("events", events.ToJson());
  }

  void AddSetting(const std::string& key, const Yaml& value, Json& state) const {
    if (key == "loop" || key == "reset") state.Set(key, value.Bool());
    if (key == "default") state.Set("isDefault", value.Bool());
    if (key == "length" || key == "blend") state.Set(key, ReadTime(value));
    if (key == "speed" || key == "weight") state.Set(key, value.Number());
    if (key == "speedParameter" || key == "offsetParameter") state.Set(key, value.Text());
    if (key == "next") state.Set(key, StateName(value));
    if (key == "layer") {
      if (value.Integer() < 0) throw value.Expected("a layer from 0 up");
      state.Set(key, value.Integer());
    }
    if (key == "enter" || key == "exit") {
      // The object that OwnCall returns is dropped here, while AddEvents keeps it: the state
      // stores the text. If OwnCall throws, the key is not set.
      fields.OwnCall(value);
      state.Set(key, value.Text());
    }
    if (key == "from" || key == "trigger") {
      Json names = Json::Array();
      for (const Yaml& name : OneOrMore(value)) names.Add(key == "from" ? StateName(name) : name.Text());
      state.Set(key == "from" ? "from" : "triggers", names);
    }
    if (key == "when") {
      Json conditions = Json::Object();
      for (const auto& [parameter, wanted] : value.Entries()) conditions.Set(parameter.Text(), wanted.Bool());
      state.Set(key, conditions);
    }
  }

  void AddEvents(const Yaml::Entry& list, Timeline& events) const {
    for (const Yaml::Entry& event : list.value.Entries()) {
      mistakes.Attempt([&] {
        events.Add(ReadTime(event.key), list.key.Is("sounds")
                                            ? Json::Object({{"sound", fields.SoundValue(event.value)}})
                                            : fields.OwnCall(event.value));
      });
    }
  }

  Json BakeTrack(const Yaml::Entry& track, double& length) {
    const std::string_view name = track.key.Text();
    const Place& place = track.key.Where();
    // The last dot parts object from property: 'Body.Arm.color' looks up 'Body.Arm' and animates
    // 'color'. Without a dot the track moves the object being baked, and dot + 1 wraps from npos
    // to 0, so the whole name is read as the property.
    const size_t dot = name.rfind('.');
    if (dot == name.npos && !ParseEnum<AnimatedProperty>(name)) {
      std::vector<std::string> known(kStateKeys.begin(), kStateKeys.end());
      for (const EnumName& property : EnumNames(AnimatedProperty{})) known.emplace_back(property.name);
      throw Unknown(place, "key", name, known);
    }
    const Placed& target =
        dot == name.npos ? fields.object : fields.lookup.Find(fields.object, name.substr(0, dot), place);
    const int number = EnumValue(EnumNames(AnimatedProperty{}), "property", name.substr(dot + 1), place);
    const auto property = static_cast<AnimatedProperty>(number);
    if (property == AnimatedProperty::sprite && std::ranges::none_of(target.components, ShowsSprite)) {
      throw Mistake(place, fmt::format("expected '{}' to have a sprite", target.text.key));
    }
    Timeline keys;
    if (track.value.IsMap()) {
      for (const Yaml::Entry& key : track.value.Entries()) {
        mistakes.Attempt([&] { keys.Add(ReadTime(key.key), BakeKey(key.value, property, target)); });
      }
      // Looks at the written map and not at the timeline, which is also empty when every key
      // failed and was already reported.
      if (track.value.Entries().empty()) throw track.value.Expected("at least one key");
    } else {
      keys.Add(0, BakeKey(track.value, property, target));
    }
    length = std::max(length, keys.End());
    return Json::Object({{"target", TargetNumber(target)}, {"property", number}, {"keys", keys.ToJson()}});
  }

  Json BakeKey(const Yaml& key, AnimatedProperty property, const Placed& target) const {
    // A second item that is not a number marks an ease. So [1, 2] is a plain scale, while [[1, 2],
    // name] is that scale with an ease.
    const bool hasEase = key.IsList() && key.Items().size() == 2 && !key.Items()[1].IsNumber();
    Json baked = Json::Object({{"value", BakeValue(hasEase ? key.Items()[0] : key, property, target)}});
    if (!hasEase) return baked;
    const Yaml& ease = key.Items()[1];
    return baked.Set("ease", EnumValue(EnumNames(Ease{}), "ease", ease.Text(), ease.Where()));
  }

  Json BakeValue(const Yaml& value, AnimatedProperty property, const Placed& target) const {
    if (property == AnimatedProperty::color) return fields.ColorValue(value);
    if (property == AnimatedProperty::sprite) return fields.SpriteValue(value, target);
    if (property == AnimatedProperty::active) return value.Bool();
    if (property == AnimatedProperty::scale && value.IsList()) return NumbersJson(value.Numbers(2, 2, "[x, y]"));
    return value.Number();
  }

  // Numbers go by first use, and objects are told apart by address: tracks on A, B and A get 0, 1
  // and 0.
  ptrdiff_t TargetNumber(const Placed& target) {
    if (std::ranges::count(targets, &target) == 0) targets.push_back(&target);
    return std::ranges::find(targets, &target) - targets.begin();
  }

  const FieldBaker& fields;
  Mistakes& mistakes;
  const Yaml animations;
  std::vector<const Placed*> targets;
};

}  // namespace

void BakeAnimations(const FieldBaker& fields, Json& baked) { AnimatorBaker(fields).BakeInto(baked); }

}  // namespace lumo::baker
