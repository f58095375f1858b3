#pragma once

#include <vector>

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/system/Event.h"

namespace lumo {
class ParticleSystem;
}

namespace lumo::minigames {

class Scoop_IceCream;
class Cone_IceCream;
class Stand_IceCream;

/// The ice-cream counter. A tap brings its panel of tubs, scoop and cone down into view; letting go of the scoop makes
/// an ice cream of the balls on the cone, which is served on the stand once the panel has gone up again.
class IceCreamMiniGame : public core::IObject {
  LUMO_COMPONENT(IceCreamMiniGame, IObject, miniGameTransform, moveDistance, scoop, cone, iceCream, standIceCream,
                 iceCreamTextures, poof, CancelGame)

 public:
  static constexpr float kMakingWait = 1;     // seconds from letting go of the scoop to the panel going up
  static constexpr float kPoofWait = 0.15F;   // seconds
  static constexpr float kBallRise = 0.2F;    // between the balls of a made ice cream
  static constexpr float kFirstBall = 0.25F;  // above the cone's origin

  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerDrag(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerUp(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  void CancelGame();
  void CreateIceCream();

  /// The panel stands in view, and nothing moves or is being made.
  bool IsOpen() const { return isMovingUp && !panelMove && !isMakingICeCream; }
  bool IsBusy() const { return static_cast<bool>(panelMove) || isMakingICeCream; }

  Ref<Node> miniGameTransform;
  float moveDistance = 0;
  Ref<Scoop_IceCream> scoop;
  Ref<Cone_IceCream> cone;
  Template<core::IObject> iceCream;
  Ref<Stand_IceCream> standIceCream;
  std::vector<Sprite> iceCreamTextures;  // the balls of a made ice cream, by flavour
  Ref<ParticleSystem> poof;

 private:
  Routine MovePanel();
  Routine MakeIceCream();

  bool isMovingUp = false;  // the next move takes the panel up
  bool isMakingICeCream = false;
  RoutineHandle panelMove;
};

/// A tub of one flavour on the panel.
class IceCreamTexture : public core::IObject {
  LUMO_COMPONENT(IceCreamTexture, IObject, flavourId, scoopSprite)

 public:
  void Init() override;
  int FlavourId() const { return flavourId; }

  int flavourId = 0;
  Sprite scoopSprite;  // the ball it puts in the scoop
};

/// The scoop. Held over a tub for half a second it takes a ball; touched to the cone it lays the ball on it. Let go,
/// it flies home and the ice cream is made.
class Scoop_IceCream : public core::IObject {
  LUMO_COMPONENT(Scoop_IceCream, IObject, fillScoopSound)

 public:
  static constexpr float kScoopTime = 0.5F;  // seconds over a tub
  static inline const Vec3 kBallPlace{-0.5F, 0.85F, -0.5F};

  void Init() override;
  bool IsOverlapAABB(const IEntity& other) const override;
  void OnReleased() override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;

  void FillScoop(const IceCreamTexture& tub);
  Ref<Node> Ball() const;

  Vec3 localPos{0};
  Ref<IceCreamMiniGame> miniGame;
  float scoopTime = 0;
  Ref<IceCreamTexture> currentTexture;
  Ref<Node> filledScoop;
  Sound fillScoopSound;
  Event<> OnScoopReleased;
};

/// The cone on the panel, on which the balls are stacked.
class Cone_IceCream : public core::IObject {
  LUMO_COMPONENT(Cone_IceCream, IObject, content, fillConeSound)

 public:
  static constexpr float kBallStep = 0.85F;  // between two balls on the cone
  static constexpr float kColliderStep = 0.625F;

  void Init() override;
  void FillCone(Ref<Node> ball, int flavourId);
  void ResetFlavours();

  int ScoopCount() const { return static_cast<int>(addedFlavours.size()); }
  bool IsTakingBall() const { return static_cast<bool>(ballMove); }

  Ref<Node> content;
  std::vector<int> addedFlavours;
  std::vector<Ref<Node>> fillObjects;
  Sound fillConeSound;

 private:
  Routine MoveBall(Ref<Node> ball);

  Vec2 restOffset{0};
  RoutineHandle ballMove;
};

/// Where made ice creams are served: the first free one of its places, each a shelf.
class Stand_IceCream : public core::IObject {
  LUMO_COMPONENT(Stand_IceCream, IObject, contents)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;

  std::vector<Ref<Node>> contents;
};

/// The eased way of the panel and of a ball: in and out, past the ends a little.
float EaseInOutBack(float t);

}  // namespace lumo::minigames
