#pragma once

#include <vector>

#include "objects/library/paint/IOColor.h"
#include "objects/transport/hangar/HangarTool.h"

namespace lumo {
class ParticleSystem;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::library {
class IOColourChange;
}

namespace lumo::hangar {

/// Paints the plane's parts with the colour of the swatch tapped last. Its window fills with each new colour from the
/// bottom up, and the room keeps its colour.
class IOColorSpray : public HangarTool, public library::PaintSpray {
  LUMO_COMPONENT(IOColorSpray, HangarTool, maskTransform, starts, ends, particleEffect, animators, coloringSound,
                 saved(red, "R", AsText, Within{0, 1}), saved(green, "G", AsText, Within{0, 1}),
                 saved(blue, "B", AsText, Within{0, 1}))

 public:
  void Init() override;
  bool OnHoverEnter(core::IEntity& interactor) override;
  bool OnHover(core::IEntity& interactor) override { return interactor.id == core::ID::COLORABLE; }
  void OnSaving() override;
  void OnRestored() override;

  void ColorChangeTo(Color clr, library::IOColor& clrObj) override;
  void RemoveColor() override;

  Color Colour() const { return colour; }

  Ref<Node> maskTransform;  // the colour window's mask
  Ref<Node> starts;         // its top
  Ref<Node> ends;           // its bottom
  Ref<ParticleSystem> particleEffect;
  std::vector<Ref<Animator>> animators;  // all play its state
  Sound coloringSound;

 protected:
  bool Take(core::IEntity& partner) override;
  bool HasTarget() const override { return static_cast<bool>(instance); }
  void Work() override;
  void Idle() override;

 private:
  void PlayAnotherAnim(int state) const;
  void Tint(Color clr);
  Routine MovedMask();

  Color colour = kWhite;
  float red = 1, green = 1, blue = 1;  // as saved
  Ref<SpriteRenderer> sp;
  RoutineHandle moving;
  RoutineHandle colouring;
  Ref<library::IOColor> prevColor;
  Ref<library::IOColourChange> instance;
};

/// Held over a part, it eases that part towards its one colour.
class IOSetColour : public library::HoverTool {
  LUMO_COMPONENT(IOSetColour, library::HoverTool, colour)

 public:
  void Init() override;
  bool OnHoverEnter(core::IEntity& interactor) override;
  bool OnHover(core::IEntity& interactor) override;
  void OnHoverExit(core::IEntity& /*interactor*/) override {}

  Color colour = kWhite;

 private:
  RoutineHandle colouring;
};

}  // namespace lumo::hangar
