#pragma once

#include <vector>

#include "core/entities/IEntity.h"
#include "engine/scene/Call.h"

namespace lumo {
class ParticleSystem;
}

namespace lumo::core {

/// The pad where a finished character stands. A character dropped on it opens the character creator.
class IECharacterSpawner : public IEntity {
  LUMO_COMPONENT(IECharacterSpawner, IEntity, characterStandPoint, randomSpawnPoint, particleEffect, creatorSwitch)

 public:
  void Init() override { id = ID::CHARACTER_SPAWNER; }
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;

  /// Sends whoever stands here aside, and presents this character, if any.
  void SetCharacter(const Ref<IObject>& character);

  Ref<IObject> current;

 private:
  Routine TakeIn();

  Vec3 characterStandPoint{0};
  std::vector<Vec3> randomSpawnPoint;  // from the pad
  Ref<ParticleSystem> particleEffect;
  Call creatorSwitch;
};

}  // namespace lumo::core
