#pragma once

#include "core/entities/IOSimpleTap.h"

namespace lumo {
class SpriteRenderer;
}

namespace lumo::islands {

class IOGramophoneCD;

/// Plays the one record it is given, with notes flying, where it is an instrument.
class IOGramophone : public core::IOSimpleTap {
  LUMO_COMPONENT(IOGramophone, core::IOSimpleTap, particles, isInstrument, holdPoint,
                 holds(GetNode, "children", Offered))

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;

  Ref<Node> particles;
  bool isInstrument = false;
  Vec3 holdPoint{0};
  Ref<IOGramophoneCD> cd;  // the record put on last

 private:
  Ref<Animator> anim;
};

/// A stand for a record, which plays through its gramophone.
class IOCDHolder : public core::IOSimple {
  LUMO_COMPONENT(IOCDHolder, core::IOSimple, gramaphone, particles, isInstrument, holdPoint,
                 holds(GetNode, "children", Offered))

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;

  Ref<IOGramophone> gramaphone;
  Ref<Node> particles;
  bool isInstrument = false;
  Vec3 holdPoint{0};
  Ref<IOGramophoneCD> cd;

 private:
  Ref<Animator> anim;
};

/// A record: it goes onto a gramophone or its stand.
class IOGramophoneCD : public core::IOSimple {
  LUMO_COMPONENT(IOGramophoneCD, core::IOSimple, diskSound)

 public:
  void Init() override;
  bool OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) override { return true; }
  void PlayPickSound() override { PlaySound(diskSound); }

  Ref<SpriteRenderer> cd_sprite;
  Sound diskSound{"disk"};
};

}  // namespace lumo::islands
