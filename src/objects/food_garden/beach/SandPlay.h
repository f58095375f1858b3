#pragma once

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"

namespace lumo {
class Animator;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::beach {

class Bucket_Beach;

/// A heap of sand that a spade builds into a castle ("anim1") and a bucket knocks down again ("anim0"). Each tool plays
/// the castle while it is held over it and pauses it when it leaves.
class SandCastle : public core::IObject {
  LUMO_COMPONENT(SandCastle, core::IObject, anim, spadeRest)

 public:
  void Init() override;
  /// A spade or bucket let go over it comes down in front of it, where a finger can reach it again.
  bool OnObstructInteractee(core::IObject& interactee) override;

  void Play(std::string_view state, bool fromTheStart);
  void Pause();

  Ref<Animator> anim;
  Ref<Node> spadeRest;  // where a spade lies down after digging, unless it has a place of its own
};

/// The spade: held over the castle long enough, it builds it.
class Sand_Digger : public core::IObject {
  LUMO_COMPONENT(Sand_Digger, core::IObject, anim, sand, pos, digSound, PlayAudio)

 public:
  void Init() override;
  bool OnHoverEnter(core::IEntity& interactor) override;
  bool OnHover(core::IEntity& interactor) override;
  void OnHoverExit(core::IEntity& interactor) override;

  /// For the dig animation's event.
  void PlayAudio();

  Ref<Animator> anim;        // its own: "anim1" digs, "anim0" rests
  Ref<SpriteRenderer> sand;  // on the blade while it rests
  Ref<Node> pos;             // its place to lie down after digging
  Sound digSound;

  bool playonce = true;       // the next build starts the castle from the beginning
  bool castleformed = false;  // the castle stands, and the bucket may knock it down
  float timer = 0;            // seconds over the castle since it last formed

 private:
  Ref<Bucket_Beach> Bucket();

  Ref<SandCastle> castle;
  Ref<Bucket_Beach> bucket;
};

/// The bucket: held over a castle that stands, it pours the castle down again.
class Bucket_Beach : public core::IObject {
  LUMO_COMPONENT(Bucket_Beach, core::IObject, anim)

 public:
  void Init() override;
  bool OnHoverEnter(core::IEntity& interactor) override;
  bool OnHover(core::IEntity& interactor) override;
  void OnHoverExit(core::IEntity& interactor) override;

  Ref<Animator> anim;  // its own: "anim1" pours, "anim0" rests

  bool castlebroken = true;  // the castle lies in a heap, and the spade may build it
  float timer = 0;           // seconds over the castle, all told

 private:
  Ref<Sand_Digger> Tool();

  Ref<SandCastle> castle;
  Ref<Sand_Digger> tool;
};

}  // namespace lumo::beach
