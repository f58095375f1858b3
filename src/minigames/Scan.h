#pragma once

#include <vector>

#include "core/entities/IEBed.h"
#include "core/entities/IOSimple.h"
#include "core/sound/AudioObject.h"

namespace lumo {
class Animator;
class AudioSource;
}  // namespace lumo

namespace lumo::minigames {

class IEMRIMachine;
class MRISectionTumor;

/// The scanner's screen. Someone lying down in the scanner brings it down into view with its spots to hold away; the
/// seventh gone, it goes back up and the bed comes out. It is laid out out of view, its height above its place.
/// It is an entity only so that the scanner's record stops at it: it keeps nothing, and nor do its pieces.
class MiniGame_MRI : public core::IEntity {
  LUMO_COMPONENT(MiniGame_MRI, IEntity, bed, tumors)

 public:
  static constexpr float kHeight = 12;  // above its place while hidden
  static constexpr float kStep = 0.1F;  // of its slide, each frame
  static constexpr int kToClear = 7;
  static constexpr float kOutAfter = 0.5F;

  void Init() override {}
  void OnStart() override { Place(); }

  /// From the start, every spot back: the screen comes down.
  void StartMiniGame();
  /// One spot held away; the seventh ends the scan.
  void IncrementCount();
  /// Back up out of view.
  void EndMiniGame();

  Routine MiniGame_Enter();
  Routine MiniGame_Exit();
  Routine MiniGame_End_Delay();

  int Count() const { return count; }
  /// Where it shows.
  Vec3 Shown() {
    Place();
    return init;
  }

  Ref<IEMRIMachine> bed;
  std::vector<Ref<MRISectionTumor>> tumors;

 private:
  void Place();
  Routine SlideTo(float y);

  int count = 0;
  Vec3 init{0};
  bool placed = false;
  RoutineHandle move;
};

/// The side of the scanner's screen: tapped while someone lies in the scanner, the scan starts again.
class MRISectionMainPanel : public core::IOSimple {
  LUMO_COMPONENT(MRISectionMainPanel, IOSimple, mini)

 public:
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Ref<MiniGame_MRI> mini;
};

/// The scanner's bed. Whoever lies down on it is carried in and the screen comes down; taken off, the bed comes back.
class IEMRIMachine : public core::IEBed {
  LUMO_COMPONENT(IEMRIMachine, IEBed, animatorBed, mini, enterGame, exitGame)

 public:
  static constexpr const char* kIn = "Body Scanner_Character In";
  static constexpr const char* kOut = "Body Scanner_Character Out";
  static constexpr const char* kLower = "LowerTheBed";

  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;

  void PlayExitAnimation();
  void PlayInSound() const;
  void PlayOutSound() const;

  Ref<Animator> animatorBed;
  Ref<MiniGame_MRI> mini;
  core::AudioObject enterGame;
  core::AudioObject exitGame;

 private:
  void PlayState(const char* state) const;
  void Play(const core::AudioObject& sound) const;

  Ref<AudioSource> audioS;
};

}  // namespace lumo::minigames
