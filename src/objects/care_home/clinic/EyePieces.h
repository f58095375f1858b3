#pragma once

#include "core/entities/IOSimple.h"
#include "core/sound/AudioObject.h"

namespace lumo {
class AudioSource;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::clinic {

class IEyeCheck;

/// A red vein on the eye, which the laser fades.
class IORedVeins : public core::IObject {
  LUMO_COMPONENT(IORedVeins, IObject)

 public:
  void Init() override;
};

/// A germ, which the laser or the swab shrinks away.
class IOGerms : public core::IObject {
  LUMO_COMPONENT(IOGerms, IObject)

 public:
  void Init() override;

  /// Shrinks a little each frame until it is gone.
  Routine Scaling();
};

/// A white spot on the eye, which the cotton bud wipes.
class IOWhitespot : public core::IObject {
  LUMO_COMPONENT(IOWhitespot, IObject)

 public:
  void Init() override;
};

/// The eye laser. Held over a red vein it fades it, over a germ it shrinks it; once ten veins and five germs are gone
/// it switches off, and ends the eye check if the cotton bud is done too.
class IOLaser : public core::IOSimple {
  LUMO_COMPONENT(IOLaser, IOSimple, laser, lasertransform, scrollingarea, greenlight, gamesound)

 public:
  static constexpr int kVeins = 10;
  static constexpr int kGerms = 5;

  void Init() override;
  void IUpdate() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;
  void OnReleased() override;

  /// Back in its holder, ready, with nothing cleared.
  void laserinitialization();
  void LasergameSound() const;
  void Invoke();
  /// Whether it has switched itself off.
  bool IsDone() const;

  Ref<Node> laser;  // the beam
  Ref<Node> lasertransform;
  Ref<Collider> scrollingarea;
  Ref<Node> greenlight;
  Ref<SpriteRenderer> disable;
  Ref<Collider> areaoflaser;
  bool isHovering = false;
  Ref<IORedVeins> ins1;
  Ref<IOGerms> ins2;
  core::AudioObject gamesound;
  int r = 0;
  int g = 0;

 private:
  IEyeCheck* Check() const;

  Ref<AudioSource> audioSc;
};

}  // namespace lumo::clinic
