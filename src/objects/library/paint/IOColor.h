#pragma once

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"

namespace lumo::library {

class IOColor;

/// A tool that is loaded with the colour of a swatch.
class PaintSpray {
 public:
  virtual ~PaintSpray() = default;
  virtual void ColorChangeTo(Color colour, IOColor& swatch) = 0;
  virtual void RemoveColor() = 0;
};

/// A swatch: one tap loads its colour into the spray, and the next takes it out again.
class IOColor : public core::IObject {
  LUMO_COMPONENT(IOColor, core::IObject, colour, tapSound, iOColorSpray, clrSprite, saved(isChosen, "state", AsText))

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void OnRestored() override { isChosen ? Choose() : StateChange(); }

  /// It is no longer the chosen one.
  void StateChange() { Show(false); }

  Color colour;
  Sound tapSound;
  Ref<Node> iOColorSpray;  // has a PaintSpray
  Ref<Node> clrSprite;     // marks the chosen swatch

 private:
  void Choose();
  void Show(bool chosen);

  bool isChosen = false;
};

}  // namespace lumo::library
