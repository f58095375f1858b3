#pragma once

#include <vector>

#include "core/entities/IOSimpleTap.h"
#include "engine/render/Sprite.h"

namespace lumo {
class AudioSource;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::islands {

/// Fed a food, its first part takes on the food's colour; a food of no colour gives it one at random.
class IOMixerColored : public core::IOSimpleTap {
  LUMO_COMPONENT(IOMixerColored, core::IOSimpleTap)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;

  Routine ChangeColor1(Color changedColor);

 private:
  float incTime = 0;
};

/// Eats a food and turns its colour.
class IOChameleon : public core::IOSimple {
  LUMO_COMPONENT(IOChameleon, core::IOSimple, eatingClip, eatingAnimation)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;

  Routine ChangeColor1(Color changedColor);

  Sound eatingClip;
  Ref<Node> eatingAnimation;  // shown while it chews

 private:
  Routine EatAnimation();

  float incTime = 0;
  RoutineHandle eating;
};

/// One station of the radio: how it looks and what it plays.
struct ZerurirIdadiRadioAudio {
  LUMO_RECORD(ZerurirIdadiRadioAudio, soundName, bodySprite)

  std::string soundName;
  Sprite bodySprite;
};

/// Each tap tunes to the next station, and after the last one it is off.
class IORadio_ZerurirIdadi : public core::IOSimple {
  LUMO_COMPONENT(IORadio_ZerurirIdadi, core::IOSimple, data, bodyRenderer, particleSystem, audio)

 public:
  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerDrag(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  void UpdateState();
  bool IsOff() const { return currentState == totalStates; }

  std::vector<ZerurirIdadiRadioAudio> data;
  Ref<SpriteRenderer> bodyRenderer;
  Ref<Node> particleSystem;
  Ref<AudioSource> audio;  // plays the station
  int currentState = 0;
  int totalStates = 0;

 private:
  Sprite offSprite;
};

/// The renderers of the object's first part, which a colour changer tints.
std::vector<Ref<SpriteRenderer>> FirstPartRenderers(const core::IEntity& entity);

/// A food of no colour gives one at random.
Color ColourFromFood(Color eatableColor);

/// One frame's blend toward the colour; false once it is over.
bool BlendStep(const std::vector<Ref<SpriteRenderer>>& renderers, Color target, float& incTime);

}  // namespace lumo::islands
