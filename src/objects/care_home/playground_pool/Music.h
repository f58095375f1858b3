#pragma once

#include <vector>

#include "core/entities/IOSimpleTap.h"
#include "engine/render/Sprite.h"
#include "objects/library/spawners/IOInstantiate.h"

namespace lumo {
class AudioSource;
}  // namespace lumo

namespace lumo::playground_pool {

/// Each tap tunes the room's music to the next station; the room's own music is the last. Its dancers dance while a
/// station plays. It keeps its station.
class IORadio : public core::IOSimple {
  LUMO_COMPONENT(IORadio, IOSimple, audioClips, animations, saved(clipIndex, "state", AsText))

 public:
  void Init() override;
  void OnRestored() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  void ChangeAudioClip();

  Ref<AudioSource> audioSource;
  int clipIndex = 0;
  std::vector<Sound> audioClips;  // an empty one is a quiet station
  std::vector<Ref<Animator>> animations;
};

/// A disc jockey's deck: a radio by another name.
class DJPlayer : public IORadio {
  LUMO_COMPONENT(DJPlayer, IORadio)
};

/// A music box that steps round its positions, each with its picture and tune; the fourth is silent. After a tap it
/// rests a while before it moves on.
class MusicSystem : public core::IOSimpleTap {
  LUMO_COMPONENT(MusicSystem, IOSimpleTap, delay, index, sp, audios, body, music, particals)

 public:
  void Init() override;
  void OnRestored() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  Routine generate();

  float delay = 2;
  int index = 0;
  std::vector<Sprite> sp;
  std::vector<Sound> audios;
  Ref<Node> body;
  Ref<Node> music;
  Ref<Node> particals;

 private:
  void Show();
};

/// A key in front of the piano. It never takes the finger, so a press on it reaches the piano.
class IOPianoButton : public core::IObject {
  LUMO_COMPONENT(IOPianoButton, IObject, musicNote)

 public:
  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  Sound musicNote;
  Ref<AudioSource> audioSource;
};

/// The finger that the piano puts under a touch: it slides along the keys, playing each, and goes when let go.
class IOPianoHover : public core::IObject {
  LUMO_COMPONENT(IOPianoHover, IObject)

 public:
  void Init() override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;
  bool OnHoverEnter(core::IEntity& interactor) override;
  void OnHoverExit(core::IEntity& interactor) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  core::SavedBy Keeper() const override { return core::SavedBy::Nobody; }

  Vec3 tempPos{0};
};

/// A piano: a press makes a playing finger.
class IOPiano : public library::IOInstantiate {
  LUMO_COMPONENT(IOPiano, IOInstantiate)
};

}  // namespace lumo::playground_pool
