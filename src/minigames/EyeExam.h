#pragma once

#include <vector>

#include "core/entities/IOSimpleTap.h"
#include "core/sound/AudioObject.h"
#include "objects/care_home/clinic/EyeCheck.h"
#include "objects/library/seats/IOChair.h"

namespace lumo {
class AudioSource;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::clinic {
class IOLaser;
class IORedVeins;
class IOGerms;
class IOWhitespot;
}  // namespace lumo::clinic

namespace lumo::minigames {

class CottonBud;
class Minigame_Chair;

/// The eye check's device. Put to the mouth of someone on the eye chair, it slides an eye in with red veins, germs and
/// white spots; the laser and the cotton bud clear them, and the eye slides away again.
class ButterflyMinigame : public core::IOSimpleTap, public clinic::IEyeCheck {
  LUMO_COMPONENT(ButterflyMinigame, IOSimpleTap, newgame, redveins, germs, spot, laser, bud, gamesound, lightParent,
                 restictCollid, butterflyscrollingarea, eyechair)

 public:
  static constexpr float kShownY = 0.8F;
  static constexpr float kHiddenY = 10;
  static constexpr float kSlide = 0.3F;  // of the way a second
  static constexpr float kLinger = 3;    // seconds before all is put away

  void Init() override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  bool OnHandleInteractor(IEntity& interactor) override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;
  void OnReleased() override;

  void EndGame() override;
  bool IsBudDone() const override;
  bool IsLaserDone() const override;

  void SettingInteractiveSystem() const;
  void Redveins() const;
  void Germs() const;
  void Spot() const;
  void MinigameSound() const;
  Routine Disabling();

  /// Whether the eye is out.
  bool IsOpen() const { return isOpen; }

  Ref<core::IObject> newgame;
  std::vector<Ref<clinic::IORedVeins>> redveins;
  std::vector<Ref<clinic::IOGerms>> germs;
  std::vector<Ref<clinic::IOWhitespot>> spot;
  Ref<clinic::IOLaser> laser;
  Ref<CottonBud> bud;
  core::AudioObject gamesound;
  Ref<Node> lightParent;
  Ref<Collider> restictCollid;
  float xMin = 0;
  float yMin = 0;
  float xMax = 0;
  float yMax = 0;
  Ref<Node> butterflyscrollingarea;
  Ref<Minigame_Chair> eyechair;
  Ref<Node> parentObj;

 private:
  void OpenGame();
  void Slide(float y) const;

  Ref<AudioSource> audioSc;
  Vec3 home{0};  // in the holder
  bool isOpen = false;
  bool isEnding = false;
  RoutineHandle ending;
};

/// The eye chair. Whoever leaves it while the eye is out ends the check.
class Minigame_Chair : public library::IOChair {
  LUMO_COMPONENT(Minigame_Chair, IOChair, minigame, laser, bud)

 public:
  void Init() override;
  void OnChildRemoved(IEntity& removed) override;

  /// Hides every mark, and both tools.
  void Disabling() const;

  Ref<ButterflyMinigame> minigame;
  Ref<clinic::IOLaser> laser;
  Ref<CottonBud> bud;
};

/// The cotton bud, which wipes the white spots off the eye.
class CottonBud : public core::IOSimple {
  LUMO_COMPONENT(CottonBud, IOSimple, scrollingarea, budtransform, gamesound)

 public:
  static constexpr int kSpots = 3;

  void Init() override;
  void IUpdate() override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  void OnReleased() override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;

  void budinitizalization();
  void Invoke();
  bool IsDone() const;

  int r = 0;
  bool isHovering = false;
  Ref<clinic::IOWhitespot> ins;
  Ref<SpriteRenderer> disable;
  Ref<Collider> areaofbud;
  Ref<Collider> scrollingarea;
  Ref<Node> budtransform;
  core::AudioObject gamesound;

 private:
  Ref<AudioSource> audioSc;
};

}  // namespace lumo::minigames
