/*
 * Plays a room at random and writes down what it does as a script that can repeat it. Play draws
 * one weighted urge after another until the frames are used up; the urges choose points from what
 * is in view and end in Do, which records a line and then has the ScriptPlayer play it. Fingers
 * may stay down from one urge to the next, and isDown keeps track of them. The random choices come
 * from one seeded generator, so the order of the draws matters.
 */
#include "play/Monkey.h"

#include <sstream>

#include "core/entities/IObject.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/system/Random.h"
#include "engine/ui/PointerArea.h"
#include "play/Room.h"
#include "play/Script.h"
#include "shell/SceneBuilder.h"

namespace lumo::play {
namespace {

class Monkey {
 public:
  Monkey(Game& game, std::string room, std::uint64_t seed, std::string& script)
      : game(game), room(std::move(room)), random(seed), script(script), player(game, unused) {}

  void Play(float minutes, bool closely) {
    if (closely) {
      Do("watch closely");
    } else {
      Do("watch");
    }
    Do("open {}", room);
    // Counted from after the first load, while later loads use up the time. The end is looked at
    // only between urges, so the last one may run past it.
    for (const int end = game.StepsTaken() + Seconds(minutes * 60).frames; game.StepsTaken() < end;) {
      // A short while elsewhere, where a portal or Back has led, and then back to the room under test.
      const bool isAway = Room::Name() != room && !shell::SceneBuilder::IsSceneLoading();
      if (isAway && random.Chance(0.25F)) {
        LiftAll();
        Do("open {}", room);
      }
      (this->*PickUrge())();
    }
    LiftAll();
    // Opening the room again leaves it and enters it once more, so its state after the play goes
    // through a save and a load.
    Do("open {}", room);
  }

 private:
  using Urge = void (Monkey::*)();

  Urge PickUrge() {
    // The weights add up to 1000, the bound of the roll below, so a weight of 200 is a chance of
    // one in five. Change them together.
    static constexpr std::pair<Urge, int> kUrges[] = {
        {&Monkey::Tap, 200},    {&Monkey::DoubleTap, 50}, {&Monkey::Give, 260},   {&Monkey::Fidget, 250},
        {&Monkey::Slap, 15},    {&Monkey::Swipe, 70},     {&Monkey::Rummage, 60}, {&Monkey::Pause, 40},
        {&Monkey::LiftAll, 30}, {&Monkey::Back, 8},       {&Monkey::Return, 12},  {&Monkey::Relaunch, 5},
    };
    // A roll of 230 becomes 30 after Tap's 200 and -20 after DoubleTap's 50, so DoubleTap is
    // chosen.
    int roll = random.Range(0, 1000);
    for (const auto& [urge, weight] : kUrges) {
      roll -= weight;
      if (roll < 0) return urge;
    }
    return &Monkey::Pause;
  }

  template <class... Args>
  void Do(fmt::format_string<Args...> format, Args&&... args) {
    const std::string line = fmt::format(format, std::forward<Args>(args)...);
    // Recorded before it is played, so that when the line throws, the caller's script already ends
    // with it. The player gets the same rounded text, so a replay uses exactly the same
    // coordinates.
    script += line + '\n';
    player.Play(line);
  }

  void Down(int finger, Vec2 point) {
    // A finger still held from an earlier urge is lifted first, so the script never presses one
    // finger twice in a row.
    Up(finger);
    Do("down {} {:.2f},{:.2f}", finger, point.x, point.y);
    isDown[finger] = true;
  }

  void Move(int finger, Vec2 point) { Do("move {} {:.2f},{:.2f}", finger, point.x, point.y); }

  void Up(int finger) {
    if (std::exchange(isDown[finger], false)) Do("up {}", finger);
  }

  void Wait(float atLeast, float atMost) { Do("wait {:.2f}", random.Range(atLeast, atMost)); }

  static Rect View() { return Camera::Main() ? Camera::Main()->View() : Rect::Around(Vec2(0), Vec2(10)); }

  Vec2 PointIn(const Rect& area) {
    // Braces fix the order of the two draws, x before y; as arguments in parentheses they could be
    // drawn in either order.
    const Vec2 point{random.Range(area.min.x, area.max.x), random.Range(area.min.y, area.max.y)};
    return glm::clamp(point, View().min, View().max);
  }

  /// A point on one of the colliders in sight that pass the test; failing that, or now and then, anywhere.
  template <class Test>
  Vec2 PointOn(Test wanted) {
    std::vector<Ref<Collider>> colliders = CollidersIn(View());
    std::erase_if(colliders, [&](const Ref<Collider>& collider) { return !wanted(collider->GetNode()); });
    if (colliders.empty() || random.Chance(0.08F)) return PointIn(View());
    // Shrunk to the middle 70 percent, because a shape need not fill the corners of its box. On a
    // box 2 wide, the point lies at most 0.7 from the centre.
    const Rect bounds = random.Pick(colliders)->Bounds();
    return PointIn(Rect::Around(bounds.Center(), bounds.Size() * 0.7F));
  }

  Vec2 Thing() {
    return PointOn([](const Node& node) { return node.GetLayer() == core::kTouchableLayer; });
  }

  Vec2 Receiver() {
    return PointOn([](const Node& node) { return static_cast<bool>(node.Get<core::IEntity>()); });
  }

  /// Widgets too, but seldom: two of them leave the room or silence it.
  Vec2 ThingOrWidget() {
    const auto widgets = FindAllOfType<PointerArea>();
    if (widgets.empty() || !Camera::Main() || !random.Chance(widgets.size() > 3 ? 0.3F : 0.02F)) return Thing();
    // The script's points are in the world, so the widget's place on the screen is converted.
    return Camera::Main()->ScreenToWorld(random.Pick(widgets)->ScreenCenter());
  }

  void TapAt(Vec2 point) {
    Down(0, point);
    Up(0);
  }

  void Tap() {
    TapAt(ThingOrWidget());
    Wait(0, 0.6F);
  }

  void DoubleTap() {
    const Vec2 point = ThingOrWidget();
    for (int taps = random.Range(2, 6); taps > 0; --taps) TapAt(point);
  }

  void Carry(Vec2 from, Vec2 to) {
    constexpr float kLift = 1.5F;
    Down(0, from);
    Wait(0.2F, 0.45F);
    Move(0, Lerp(from, to, 0.5F));
    // What is carried rises above the finger, so the finger stops 0.6 to 1.65 below the target.
    Move(0, to - Vec2(0, kLift * random.Range(0.4F, 1.1F)));
    Wait(0.3F, random.Chance(0.2F) ? 3.5F : 0.6F);
    Up(0);
  }

  void Give() {
    // Drawn in a statement of its own, since the order in which arguments are evaluated is not
    // fixed and the same seed could then give another game.
    const Vec2 from = Thing();
    Carry(from, Receiver());
  }

  /// One of the ten fingers does the next thing, while the others stay as they are.
  void Fidget() {
    const int finger = random.Range(0, kMaxPointers);
    // A finger pressed here stays down until a later urge lifts it or presses it anew, so several
    // can hold things at once.
    if (!isDown[finger]) return Down(finger, Thing());
    if (random.Chance(0.4F)) return Up(finger);
    Move(finger, Receiver());
    Wait(0, 0.3F);
  }

  void Slap() {
    for (int finger = 0; finger < kMaxPointers; ++finger) Down(finger, Thing());
    Wait(0, 0.5F);
  }

  void Swipe() {
    Down(1, PointIn(View()));
    for (int moves = 0; moves < 3; ++moves) Move(1, PointIn(View()));
    Up(1);
  }

  /// Goes for whatever hangs under the camera: a drawer's handle and tabs, or what lies in it.
  void Rummage() {
    // Without a camera nothing passes this test, and PointOn falls back to a point anywhere in the
    // view.
    const auto inDrawer = [](const Node& node) { return Camera::Main() && node.IsWithin(Camera::Main()->GetNode()); };
    if (random.Chance(0.35F)) return TapAt(PointOn(inDrawer));
    const Vec2 from = PointOn(inDrawer);
    Carry(from, Receiver());
  }

  void Pause() { Wait(0.5F, 6); }

  void LiftAll() {
    for (int finger = 0; finger < kMaxPointers; ++finger) Up(finger);
  }

  void Back() {
    for (int presses = random.Range(1, 3); presses > 0; --presses) {
      Do("back");
      Wait(0, 1.5F);
    }
  }

  void Return() { Do("open {}", room); }

  void Relaunch() {
    Do("relaunch");
    // The new run starts with no finger down, so the flags are cleared without writing "up" lines.
    isDown = {};
  }

  Game& game;
  std::string room;
  RandomGenerator random;
  std::string& script;
  // Declared before player, which is given a reference to it on construction.
  std::ostringstream unused;
  ScriptPlayer player;
  std::array<bool, kMaxPointers> isDown{};
};

}  // namespace

void PlayLikeAMonkey(Game& game, const std::string& room, std::uint64_t seed, float minutes, std::string& script,
                     bool closely) {
  Monkey(game, room, seed, script).Play(minutes, closely);
}

}  // namespace lumo::play
