#pragma once

#include <vector>

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Template.h"

namespace lumo {
class Animator;
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::shell {
class SceneObjectConnection;
}

namespace lumo::minigames {

class IOBoatMinigame;
class IORepairBoat;
class IOBoatHammer;
class IOGameColorBottle;

/// The broken boat on the sand. A tap slides its repair board into view, and the next one takes it away again.
class IOBoatGame : public core::IObject {
  LUMO_COMPONENT(IOBoatGame, IObject, minigame, startPos, endPos, colorSprite)

 public:
  static constexpr float kSlideRate = 3;      // of the remaining way, a second
  static constexpr float kNearEnough = 0.5F;  // world units of height

  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// Takes the look of the board's boat: its stage, and its paint.
  void SetBoat(const IORepairBoat& boat);
  /// Sends the board away if it is out.
  void CloseGame();

  bool IsGameOn() const { return isGameOn; }
  bool IsSliding() const { return static_cast<bool>(slide); }

  Ref<IOBoatMinigame> minigame;
  Ref<Node> startPos;  // where the board waits, out of sight
  Ref<Node> endPos;    // where it is played
  Ref<SpriteRenderer> colorSprite;
  Ref<SpriteRenderer> boatSprite;

 private:
  Routine SlideTo(Ref<Node> marker);

  bool isGameOn = false;
  RoutineHandle slide;
};

/// The repair board: the boat to mend, the hammer, and the paint that comes once the boat is whole.
class IOBoatMinigame : public core::IObject {
  LUMO_COMPONENT(IOBoatMinigame, IObject, hammer, bottles, boat)

 public:
  void Init() override;
  void IUpdate() override;
  /// Taps on the board stop here, and do not reach the room behind it.
  bool OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) override { return true; }

  void SettingIsystem();
  /// The boat broken again, the hammer out and the paint put away.
  void StartGame();

  Ref<IOBoatHammer> hammer;
  std::vector<Ref<IOGameColorBottle>> bottles;
  Ref<IORepairBoat> boat;
};

/// The boat on the board. Hammered, it goes through its pictures from broken to whole; painted, it takes the colour.
class IORepairBoat : public core::IObject {
  LUMO_COMPONENT(IORepairBoat, IObject, sprites, coloringSprite)

 public:
  static constexpr float kStageLength = 10;  // of hammering, each stage
  static constexpr float kHammerRate = 3;    // a second
  static constexpr float kPaintRate = 0.2F;  // of the change, a second

  void Init() override;

  void ResetGame();
  void ResetColour();
  /// Runs while the hammer works on it, until it is whole.
  Routine RepairBoat();
  /// Runs while a bottle is over it, until it has that colour.
  Routine ColourChange(Color target);

  Color Paint() const;
  int Stage() const { return states; }
  const Sprite& StageSprite() const;

  bool isRepaired = false;
  std::vector<Sprite> sprites;  // broken first, whole last
  Ref<SpriteRenderer> crackSprite;
  Ref<SpriteRenderer> coloringSprite;
  float repairTime = 0;
  int states = 0;
  Color cl;
  float incTime = 0;
};

/// What the board's hammer and bottles share: each works on the boat while it is held over it, with its own sound, and
/// goes back to its place on the board when it is let go.
class BoatTool : public core::IObject {
  LUMO_COMPONENT(BoatTool, IObject, parentObj)

 public:
  static constexpr float kReturnRate = 3;  // of the way, a second

  void Init() override;
  void IUpdate() override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  /// Wherever it is let go, it goes back to its place on the board.
  void OnReleased() override;
  bool OnHoverEnter(core::IEntity& interactor) override;
  bool OnHover(core::IEntity& interactor) override;
  void OnHoverExit(core::IEntity& interactor) override;

  /// Lets go of it, if a finger has it.
  void Drop();
  /// Out of the finger and back in its place at once, to be hidden there.
  void PutAway();

  bool IsWorking() const { return static_cast<bool>(work); }

  Ref<Node> parentObj;
  Vec3 initPos{0};
  bool isHovering = false;
  Ref<IORepairBoat> instance;

 protected:
  /// Whether moving onto this boat starts afresh.
  virtual bool TakesBoat(const IORepairBoat& boat) const = 0;
  virtual Routine Work(IORepairBoat& boat) = 0;
  virtual void StartWork() {}
  virtual void StopWork() {}
  void Sounding(const Sound& sound) const;

  RoutineHandle work;

 private:
  void EndWork();

  Ref<AudioSource> own;  // its work sound, which it alone stops
};

/// Mends the boat it is held over.
class IOBoatHammer : public BoatTool {
  LUMO_COMPONENT(IOBoatHammer, BoatTool, anim, repairingSound)

 public:
  void Init() override;
  void IUpdate() override;

  Ref<Animator> anim;
  Sound repairingSound;

 protected:
  bool TakesBoat(const IORepairBoat& /*boat*/) const override { return true; }
  Routine Work(IORepairBoat& boat) override { return boat.RepairBoat(); }
};

/// Paints the boat it is held over, dripping.
class IOGameColorBottle : public BoatTool {
  LUMO_COMPONENT(IOGameColorBottle, BoatTool, colour, particleEffect, coloringSound)

 public:
  void Init() override;
  void IUpdate() override;

  Color colour;
  Ref<ParticleSystem> particleEffect;
  Sound coloringSound;

 protected:
  bool TakesBoat(const IORepairBoat& boat) const override { return instance != &boat; }
  Routine Work(IORepairBoat& boat) override;
  void StartWork() override;
  void StopWork() override;
};

/// The tick on the board: the boat on the sand takes the mended look, the board goes, and the boat's colour is left for
/// the village's boat to wear.
class BoatGameComplete : public core::IObject {
  LUMO_COMPONENT(BoatGameComplete, IObject, mainBoat, gameBoat, tapSound, marker)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// The one marker the boat game leaves; a later accept writes over it.
  shell::SceneObjectConnection& Marker() const;

  Ref<IOBoatGame> mainBoat;
  Ref<IORepairBoat> gameBoat;
  Sound tapSound;
  Template<shell::SceneObjectConnection> marker;  // what a first accept leaves
  Ref<shell::SceneObjectConnection> SceneObjectConnect;
};

}  // namespace lumo::minigames
