/*
 * Declares a paint bottle that remembers the part under it and the routine colouring that part.
 */
#pragma once

#include "core/sound/AudioObject.h"
#include "objects/library/paint/HoverTool.h"

namespace lumo {
class ParticleSystem;
}

namespace lumo::library {

class IOColourChange;

/// Sprays its colour onto the paintable part that it is held over.
class IOColorBottle : public HoverTool {
  LUMO_COMPONENT(IOColorBottle, HoverTool, colour, particleEffect, coloringSound)

 public:
  void Init() override;
  void IUpdate() override;
  Ref<core::IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  bool OnHoverEnter(core::IEntity& interactor) override;
  void OnHoverExit(core::IEntity& interactor) override;

 private:
  Color colour;
  Ref<ParticleSystem> particleEffect;
  core::AudioObject coloringSound;

  Ref<AudioSource> audioS;
  // Stays set after the bottle leaves the part, so `isHovering` decides whether to paint.
  Ref<IOColourChange> instance;
  // The bottle runs it, though it changes the part's sprite.
  RoutineHandle colouring;
};

}  // namespace lumo::library
