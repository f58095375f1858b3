#pragma once

#include "core/entities/IOSimple.h"

namespace lumo {
class SpriteRenderer;
}

namespace lumo::library {

/// Anything that pours.
class ILiquidFiller {
 public:
  virtual ~ILiquidFiller() = default;
  virtual Color GetLiquidColor() const = 0;
};

/// A vessel whose child "filler" shows its liquid. It is empty at first and at each visit.
class IOLiquidCarrier : public core::IOSimple {
  LUMO_COMPONENT(IOLiquidCarrier, IOSimple)

 public:
  void Init() override;

  /// After the wait, takes on the source's colour. Ignored while a fill runs, which is for four seconds more.
  void FillLiquid(const Ref<ILiquidFiller>& liquidFiller, float waitTime);

  bool IsFilling() const { return static_cast<bool>(filling); }
  bool HasLiquid() const;

  Ref<SpriteRenderer> filler;  // its colour is the liquid's; none in a vessel that shows no liquid

 protected:
  /// Empties it, and ends a fill that would bring the colour back.
  void Drain();

 private:
  Routine TakeColor(Ref<ILiquidFiller> source, float waitTime);

  RoutineHandle filling;
};

}  // namespace lumo::library
