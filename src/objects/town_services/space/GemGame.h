#pragma once

#include <vector>

#include "core/entities/IOSimple.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/system/Event.h"

namespace lumo {
class ParticleSystem;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::characters {
class CharacterData;
}

namespace lumo::services {

/// A gem of the meteor, with its number. The game starts afresh at each visit, so nobody keeps a gem.
class IOGems : public core::IOSimple {
  LUMO_COMPONENT(IOGems, IOSimple, gem_Number, fittedSprite, gemspickedSound)

 public:
  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  core::SavedBy Keeper() const override { return core::SavedBy::Nobody; }

  /// Fitted in its slot: it shows so, and can no longer be touched.
  void SwapFittedSprite(IObject& gem);

  int gem_Number = 0;
  Sprite fittedSprite;
  int state = 0;  // 0 loose, 1 fitted
  Sound gemspickedSound;

 private:
  Ref<SpriteRenderer> spriteRenderer;
};

/// A slot that takes the gem of its number.
class GemSlot : public core::IObject {
  LUMO_COMPONENT(GemSlot, IObject, slotId, gemPlacedSound)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;

  int slotId = 0;
  Sound gemPlacedSound;
  Event<IObject&> onSlotFilled;
};

/// A spinning meteor that gives up a gem at each tap, each of its gems once.
class IOMeteor : public core::IObject {
  LUMO_COMPONENT(IOMeteor, IObject, gems, gemPosition, blastEffect, gemSpawnedSound)

 public:
  static constexpr float kTurnRate = 45;  // degrees a second

  void Init() override;
  void OnChildRemoved(IEntity& child) override;
  void IUpdate() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  std::vector<Template<IOGems>> gems;
  std::vector<Ref<Node>> gemPosition;
  std::vector<Template<IOGems>> availableGems;
  std::vector<Ref<IOGems>> removedGems;
  Ref<ParticleSystem> blastEffect;
  Sound gemSpawnedSound;
};

/// Lights one lamp for each gem fitted; at the ninth, a light show takes the gems. It can also bring a visitor.
class AlienSpawner : public core::IObject {
  LUMO_COMPONENT(AlienSpawner, IObject, gemEffect, alienCharacters, content, lights, lightMat, SucessSound,
                 lightOnSound, SpawnAlienCharacter)

 public:
  static constexpr int kSlots = 9;
  static constexpr float kShowTime = 10;  // seconds

  void Init() override;
  void OnGemPlaced(IObject& gem);

  /// Brings a visitor that is not in the room yet. The spawner's animation calls this.
  void SpawnAlienCharacter();

  std::vector<Ref<ParticleSystem>> gemEffect;
  Template<characters::CharacterData> alienCharacters;
  Ref<Node> content;
  std::vector<Ref<Node>> lights;
  std::vector<Material> lightMat;
  Sound SucessSound;
  Sound lightOnSound;
  std::vector<Ref<IOGems>> gemsList;
  int slotFilledCount = 0;

 private:
  Routine LightShow();
  Routine BringVisitor();
  void TakeGems();

  Ref<Animator> animator;
  std::vector<Ref<SpriteRenderer>> lightRenderers;
  Material defaultMat;
  RoutineHandle visiting;
};

}  // namespace lumo::services
