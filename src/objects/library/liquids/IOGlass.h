#pragma once

#include "objects/library/liquids/IOLiquidCarrier.h"

namespace lumo {
class SpriteMask;
}

namespace lumo::library {

/// A glass whose liquid rises as it is filled and falls while it is held to a mouth. The level is a sprite mask that
/// slides up over the "filler"; draw it as large as that, with its pivot in the middle. What is in it is still there
/// next time.
class IOGlass : public IOLiquidCarrier {
  LUMO_COMPONENT(IOGlass, IOLiquidCarrier, drinkSound, saved(level), saved(liquid, AsChannels))

 public:
  void Init() override;
  void OnSaving() override;
  void OnRestored() override;
  bool OnHoverEnter(IEntity& interactor) override;
  bool OnHover(IEntity& interactor) override;

  /// Raises the level to full. Start it together with FillLiquid, which gives the colour.
  Routine FillIt();

  /// Full at once, as a vessel that the room starts with full.
  void FillUp() { SetLevel(fullLevel); }

  /// One sip.
  void DrinkIt();

  /// Empties the glass in one go once it has stayed at the mouth for a while.
  Routine OnDrink(Ref<IEntity> mouth);

  bool isFilled() const { return fillerMask && level >= fullLevel; }

  bool drinking = false;  // OnDrink runs

 private:
  void SetLevel(float height);

  Sound drinkSound;

  Ref<SpriteMask> fillerMask;
  float level = 0;        // of the mask above its empty place
  Color liquid = kClear;  // as saved
  float fullLevel = 0;
  float emptyY = 0;  // the mask's local y
  RoutineHandle drinkSoundRoutine;
};

}  // namespace lumo::library
