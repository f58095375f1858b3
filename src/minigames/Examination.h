#pragma once

#include <optional>
#include <vector>

#include "core/entities/IOSimple.h"
#include "core/sound/AudioObject.h"

namespace lumo {
class AudioSource;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::core {
class IEBed;
}

namespace lumo::clinic {
class IOGerms;
class IOWoundCleaner;
class IOStitcher;
class IOWoundCut;
class IOWoundDirt;
}  // namespace lumo::clinic

namespace lumo::minigames {

class Bones_minigame;
class MiniGame_MRI;

/// Something on a scan or a body chart that fades while a finger holds it.
class MRISectionTumor : public core::IObject {
  LUMO_COMPONENT(MRISectionTumor, IObject, tapSound, successSound)

 public:
  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;

  Routine Fade();
  /// Fully shown again.
  void ResetGame();

  float value = 1;
  Ref<SpriteRenderer> spriteRenderer;
  core::AudioObject tapSound;
  core::AudioObject successSound;
  Ref<MiniGame_MRI> mRI;

 protected:
  /// Faded right out: the scan counts it. With no scan above it, as on the body chart, it comes back and can be held
  /// again.
  virtual void Faded();

 private:
  void Play(const core::AudioObject& sound) const;
  void Tint() const;

  Ref<AudioSource> audioSc;
  RoutineHandle fading;
};

/// The body chart by the examination bed. It slides in with four sore spots; each tapped spot opens a treatment, and
/// once every spot is treated the chart slides away, until someone new lies on the bed.
class Minigame_main : public core::IObject {
  LUMO_COMPONENT(Minigame_main, IObject, bed, maingame, minigame, painspot)

 public:
  static constexpr int kSpots = 4;
  static constexpr float kDrop = 10;  // how far above its place it waits

  void Init() override;
  void IUpdate() override;

  /// Slides in and shows four spots.
  void Startingpoint();
  /// A treatment is over: while a spot is left the chart stays; with none it slides away.
  void Endgame();
  /// The chart of the room.
  static Minigame_main* Of(const IEntity& any);

  bool IsOut() const { return isOut; }

  Ref<core::IEBed> bed;
  Ref<Node> maingame;
  std::vector<Ref<core::IObject>> minigame;
  std::vector<Ref<Node>> painspot;
  int random = 0;
  bool aa = false;
  Vec3 initpos{0};

 private:
  Vec3 shownAt{0};
  bool isOut = false;
  bool someoneOnBed = false;
};

/// A sore spot on the body chart. Its tag names the limb it is on; tapped, it opens a treatment.
class Minigame_RedSpot : public MRISectionTumor {
  LUMO_COMPONENT(Minigame_RedSpot, MRISectionTumor, bones)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// Whether no treatment is showing.
  bool Checkactivegames() const;

  Ref<Bones_minigame> bones;
  bool check = false;
};

/// A broken-bone picture, which the bone piece heals.
class Brokenbones : public core::IObject {
  LUMO_COMPONENT(Brokenbones, IObject)

 public:
  void Init() override;
};

/// The bone piece: dragged onto the break it shrinks away and the limb heals.
class Bone : public core::IOSimple {
  LUMO_COMPONENT(Bone, IOSimple, scrollingarea, boneposition)

 public:
  void Init() override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;
  bool OnHandleInteractor(IEntity& interactor) override;
  void OnReleased() override;

  Routine Healing();
  /// Home, full size and shown.
  void Positioning();

  bool IsHealing() const { return isHealing; }

  Ref<Collider> scrollingarea;
  Ref<Node> boneposition;
  Ref<SpriteRenderer> bonesprite;

 private:
  Ref<Bones_minigame> panel;  // it is carried loose, away from the panel
  bool isHealing = false;
};

/// The bones panel: one broken bone on the limb whose spot was tapped.
class Bones_minigame : public core::IObject {
  LUMO_COMPONENT(Bones_minigame, IObject, rightbrokenhand, leftbrokenhand, rightbrokenleg, leftbrokenleg,
                 righthealedhand, lefthealedhand, righthealedleg, lefthealedleg, bone, gamesound)

 public:
  static constexpr float kBackAfter = 2;
  static constexpr float kHideAfter = 5;

  void Init() override;

  void settingIsystem() const;
  void Brokenrighthand();
  void Brokenlefthand();
  void Brokenleftleg();
  void BrokenrightLleg();
  void Healedhandleg();
  Routine Endminigame();
  void Disablehealedsprite() const;

  std::vector<Ref<Brokenbones>> rightbrokenhand;
  std::vector<Ref<Brokenbones>> leftbrokenhand;
  std::vector<Ref<Brokenbones>> rightbrokenleg;
  std::vector<Ref<Brokenbones>> leftbrokenleg;
  Ref<Node> righthealedhand;
  Ref<Node> lefthealedhand;
  Ref<Node> righthealedleg;
  Ref<Node> lefthealedleg;
  Ref<Bone> bone;
  core::AudioObject gamesound;
  Vec3 lerpedposition{0};

 private:
  void ShowOne(const std::vector<Ref<Brokenbones>>& breaks);

  Ref<AudioSource> audioSc;
  RoutineHandle ending;
  std::optional<Vec3> home;  // its place on the chart
};

/// The stitching panel: the cleaner wipes the germs off a cut, then the stitcher closes it.
class StitchingMiniGame : public core::IObject {
  LUMO_COMPONENT(StitchingMiniGame, IObject, cuts, firstGerms, secGerms, woundCleaner, stitcher, cut1, cut2, dirt1,
                 dirt2, prntObj, gamesound)

 public:
  static constexpr int kGerms = 5;
  static constexpr float kCheckEvery = 2;

  void Init() override;
  void IUpdate() override;

  void SettingIsystem() const;
  /// Chooses the wound and its germs.
  void SelectRandomGewrms();
  bool CheckGermsCleaned() const;
  /// Everything as at the start, with a new wound: called at each showing.
  void StartGame();

  std::vector<Ref<Node>> cuts;
  std::vector<Ref<clinic::IOGerms>> firstGerms;
  std::vector<Ref<clinic::IOGerms>> secGerms;
  std::vector<Ref<clinic::IOGerms>> randomGerms;
  float interval = 0;
  Ref<clinic::IOWoundCleaner> woundCleaner;
  Ref<clinic::IOStitcher> stitcher;
  Ref<clinic::IOWoundCut> cut1;
  Ref<clinic::IOWoundCut> cut2;
  Ref<clinic::IOWoundDirt> dirt1;
  Ref<clinic::IOWoundDirt> dirt2;
  Ref<clinic::IOWoundCut> selectedCut;
  Ref<Node> prntObj;
  core::AudioObject gamesound;

 private:
  Ref<AudioSource> audioSc;
};

}  // namespace lumo::minigames
