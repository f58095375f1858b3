#pragma once

#include "core/entities/IObject.h"

namespace lumo::library {

/// A part that takes on the colour of the paint held over it, and keeps it.
class IOColourChange : public core::IObject {
  LUMO_COMPONENT(IOColourChange, core::IObject, sp, saved(painted, AsChannels))

 public:
  void Init() override;
  void OnSaving() override;
  void OnRestored() override;

  /// The next change starts from the present colour.
  void ResetColour();

  /// For the tool to start on itself. Stopped early, it leaves the colour reached.
  Routine ColourChange(Color clr);

  Ref<SpriteRenderer> sp;

 private:
  Color painted = kWhite;  // what it shows, as it is saved
  Color cl;                // where the change began
  float incTime = 0;       // how far it is, from 0 to 1
};

}  // namespace lumo::library
