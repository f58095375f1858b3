#pragma once

#include "core/entities/IOSimpleTap.h"

namespace lumo {
class SpriteRenderer;
}

namespace lumo::services {

/// A dinosaur that roars at a tap and cannot be tapped again until its roar is over.
class Roaring_Dino : public core::IOSimpleTap {
  LUMO_COMPONENT(Roaring_Dino, IOSimpleTap, timer, roaringsound)

 public:
  void Init() override;
  void OnRestored() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

 private:
  Routine RoaringAnim();

  Ref<Animator> anim;
  float timer = 2;  // seconds the roar lasts
  Sound roaringsound;
  Sound sound;
  RoutineHandle roaring;
};

/// A dinosaur hidden behind a panel: a tap opens the panel, the dinosaur rises, looks about for a while and sinks back.
class IOHiddenDino : public core::IObject {
  LUMO_COMPONENT(IOHiddenDino, IObject, dino, startposition, endposition, slideranim, hair, slideropen, sliderclose,
                 dinopop)

 public:
  IOHiddenDino() { isStatic = true; }

  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Routine MoveUp();
  Routine Movedown();

  int tapnumber = 0;  // 0 idle, 1 busy

 private:
  Ref<core::IOSimple> dino;
  Ref<Node> startposition;
  Ref<Node> endposition;
  Ref<Animator> slideranim;
  Ref<SpriteRenderer> hair;  // shown while the dinosaur is hidden
  Sound slideropen, sliderclose, dinopop;
  Sound slider1, slider2, popup;
  RoutineHandle up;
  RoutineHandle down;
};

}  // namespace lumo::services
