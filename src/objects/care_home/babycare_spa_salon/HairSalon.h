#pragma once

#include <vector>

#include "core/entities/IOHoverDrag.h"
#include "engine/render/Sprite.h"

namespace lumo {
class Animator;
class BoxCollider;
class Collider;
class ParticleSystem;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::characters {
class HairStyleAssetManager;
class CharacterHair;
}  // namespace lumo::characters

namespace lumo::library {
class IOChair;
}

namespace lumo::care_home {

/// A styling hood on a rail above a salon seat. It shows a style in a colour; pulled all the way down over somebody
/// seated, it gives them that style and colour.
class HairStyleMachine : public core::IObject {
  LUMO_COMPONENT(HairStyleMachine, IObject, min, max, displaySpriteRenderer, displaySprites, hairStyle, hairColors,
                 chair, poof, poofSound, parentTransform, ChangeDisplaySprite)

 public:
  void Init() override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;
  void OnSelected() override;
  void OnReleased() override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;

  /// Steps the preview on by that many styles, either way.
  void ChangeDisplaySprite(int dir);

  int DisplayIndex() const { return currentDisplayIndex; }
  Color DisplayColor() const { return currentColor; }

  float min = 0;  // the lowest world height, with a seated head under the hood
  float max = 0;
  Ref<SpriteRenderer> displaySpriteRenderer;
  std::vector<Sprite> displaySprites;  // one for each style of the catalogue, in its order
  Template<characters::HairStyleAssetManager> hairStyle;
  std::vector<Color> hairColors;
  Ref<library::IOChair> chair;
  Ref<ParticleSystem> poof;
  Sound poofSound;
  Ref<Node> parentTransform;  // the rail, which it always hangs under

 private:
  static constexpr float kFullyDown = 0.02F;

  Routine ApplyHairStyle();
  void BackOnTheRail();

  int currentDisplayIndex = 0;
  Color currentColor = kWhite;
  RoutineHandle applying;
};

/// A spray that tints hair while it is held over it.
class IOHairSpray : public core::IOHoverDrag {
  LUMO_COMPONENT(IOHairSpray, IOHoverDrag, color, animator, newCollider, spraySound, particleEffect, sprayPoint)

 public:
  void Init() override;
  void OnSelected() override;
  void OnReleased() override;
  bool IsOverlapAABB(const IEntity& other) const override;
  bool OnHoverEnter(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;

  Color color = kWhite;
  Ref<Animator> animator;
  Ref<Collider> newCollider;  // the cloud's shape, while it is held
  Sound spraySound;
  Ref<ParticleSystem> particleEffect;
  Ref<SpriteRenderer> sprayPoint;  // shown only while it is held

 protected:
  void InitID() override;
  /// The hair it is over, if that is what it is over.
  static Ref<characters::CharacterHair> HairOf(IEntity& interactor);

 private:
  void SetSprayPoint(float alpha) const;
};

/// A spray that leaves the hair going through its colours.
class IOColorChangingSpray : public IOHairSpray {
  LUMO_COMPONENT(IOColorChangingSpray, IOHairSpray, hairColor)

 public:
  void OnHoverExit(IEntity& interactor) override;

  std::vector<Color> hairColor;
};

}  // namespace lumo::care_home
