#pragma once

#include <vector>

#include "core/entities/IOSimpleTap.h"
#include "engine/scene/Template.h"

namespace lumo {
class Collider;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::cabin {

/// A cabin towel: it unfolds when picked up and folds again when it is put down.
class IOTowel : public core::IOSimple {
  LUMO_COMPONENT(IOTowel, core::IOSimple, open, close)

 public:
  void Init() override;
  Ref<core::IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  bool OnHandleInteractor(core::IEntity& interactor) override;

  void OpenTowel();
  void CloseTowel();
  bool IsOpen() const { return open && open->IsActiveSelf(); }

  Ref<Node> open;   // the unfolded picture
  Ref<Node> close;  // the folded one

 private:
  void Show(bool unfolded);
  bool TowelStack(const core::IEntity& interactor);

  Vec2 openSize{1}, openOffset{0};
  Vec2 closeSize{1}, closeOffset{0};
};

/// The seat-back screen: each tap shows the next programme.
class IOTV : public core::IOSimpleTap {
  LUMO_COMPONENT(IOTV, core::IOSimpleTap)

 public:
  void Init() override;
};

/// A night sky: its stars come out one after another at random places within a rectangle, and fade in or out together
/// when the lights are switched.
class Stars : public Component {
  LUMO_COMPONENT(Stars, Component, star, maxCount, minValues, maxValues, timeBetweenSpawn, FadeInStars, FadeOutStars)

 public:
  void OnCreate() override;
  void OnUpdate() override;

  void FadeInStars();
  void FadeOutStars();

  float Alpha() const { return alpha; }
  const std::vector<Ref<Node>>& Made() const { return stars; }

  Template<Node> star;
  int maxCount = 10;
  Vec2 minValues{0};
  Vec2 maxValues{0};
  float timeBetweenSpawn = 0.3F;  // seconds

 private:
  Routine Fade(float from, float to);
  void SetAlpha(float value);

  std::vector<Ref<Node>> stars;
  std::vector<Ref<SpriteRenderer>> pictures;
  float timeCounter = 0;
  int indexCounter = 0;
  float alpha = 0;
  RoutineHandle fade;  // one at a time: a fade in and a fade out would fight over the alpha
};

}  // namespace lumo::cabin
