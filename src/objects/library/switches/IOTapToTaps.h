#pragma once

#include <vector>

#include "core/entities/IOSimpleTap.h"

namespace lumo::library {

class IOSprite;

/// An alarm bell: while it is on, it rings and the whole room blinks.
class IOTapToTaps : public core::IOSimpleTap {
  LUMO_COMPONENT(IOTapToTaps, IOSimpleTap, alphacolor, objects, bellRingingSound)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

 private:
  void Ring();
  void FallSilent();

  Color alphacolor;
  std::vector<Ref<Animator>> objects;  // play along with each tap
  Ref<AudioSource> bellRingingSound;
  Ref<IOSprite> alphaSprite;
  RoutineHandle blinking;
};

}  // namespace lumo::library
