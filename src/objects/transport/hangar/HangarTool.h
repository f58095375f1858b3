#pragma once

#include "objects/library/paint/HoverTool.h"

namespace lumo {
class Animator;
}

namespace lumo::hangar {

/// A hangar tool: it works while it is held over a partner of one kind, and stops as soon as it is not. Most hang at a
/// station and glide back to it when they are let go; the others stay where they are put down.
class HangarTool : public library::HoverTool {
  LUMO_COMPONENT(HangarTool, library::HoverTool, animator)

 public:
  void Init() override;
  void IUpdate() override;
  bool OnHoverEnter(core::IEntity& interactor) override;
  bool OnHover(core::IEntity& interactor) override;
  Ref<core::IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  void OnReleased() override;

  /// Whether it is on its way back to its station, or there.
  bool IsHome() const;

  Ref<Animator> animator;  // its own unless another is named

 protected:
  /// Takes the partner as its target, if it is of the target class. The tools that stop their work on a new target do
  /// that here.
  virtual bool Take(core::IEntity& partner) = 0;
  virtual bool HasTarget() const = 0;

  /// A frame held over its target.
  virtual void Work() = 0;

  /// A frame not held over anything that it works on.
  virtual void Idle() = 0;

  /// The work sound plays back to back: only when the room is silent.
  void PlayWorkSound(const Sound& sound) const;

  /// Its state animation, "anim0" resting and "anim1" working.
  void PlayState(int state) const;

  int targetKind = 0;
  bool goesHome = true;
  Vec3 initPos{0};

 private:
  void GoHome();

  Ref<Node> station;  // what it hangs on at home
  Vec3 homeLocal{0};
};

}  // namespace lumo::hangar
