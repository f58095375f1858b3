#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/scene/Component.h"
#include "play/Game.h"

namespace lumo::play {

/// Where a finger goes: to an object, given by itself or by its name (see Room), or to a point of the world.
class At {
 public:
  At(const char* name) : where(std::string(name)) {}
  At(std::string name) : where(std::move(name)) {}
  At(Vec2 point) : where(point) {}
  At(float x, float y) : where(Vec2(x, y)) {}
  At(Node& node) : where(Ref(node)) {}
  At(const Component& component) : At(component.GetNode()) {}

  /// None for a point. Throws PlayError when nothing has the name.
  Ref<Node> Object() const;

  /// The middle of the object's box, in the world or, for a widget, in the screen's own view.
  Vec2 Middle() const;

 private:
  std::variant<std::string, Vec2, Ref<Node>> where;
};

/// Plays with fingers, through the same input path as the window. Whatever is out of sight is scrolled to first.
class Child {
 public:
  explicit Child(Game& game) : game(game) {}

  /// Where in the window a finger would touch it.
  static Vec2 PixelOf(const At& at);

  /// Aims at a spot of the object that nothing else covers.
  void Tap(const At& at);

  /// Taps, and waits for the scene that this leads to.
  void GoThrough(const At& door);

  /// Picks the object up, carries it until it is over the target, lets go and waits for it to land. Over furniture or a
  /// shelf, "over" means just above its surface; otherwise the two middles meet.
  void Drag(const At& from, const At& to);

  // The three parts of Drag, for hovering and for several fingers.
  void PickUp(const At& at, int finger = 0);
  void CarryTo(const At& to, int finger = 0);
  void LetGo(int finger = 0);

  // Bare finger movements, one frame each, without scrolling or allowance for the lift.
  void Down(int finger, const At& at);
  void Move(int finger, const At& at);
  void Up(int finger);

  /// Swipes the background until the point is well inside the view, or the room ends.
  void ScrollTo(float worldX);

  void Back();
  void Wait(float seconds) { game.Wait(seconds); }

  /// Leaves the room, so that it is saved, and enters it again.
  void LeaveAndReturn();
  void Relaunch() { game.Relaunch(); }

 private:
  void BringIntoView(const At& at);
  void MoveOnScreen(int finger, Vec2 pixel);
  void Glide(int finger, const std::function<Vec2()>& pixel);

  Game& game;
  std::map<int, Vec2> fingers;  // pixels
  std::map<int, int> pointerIds;
};

}  // namespace lumo::play
