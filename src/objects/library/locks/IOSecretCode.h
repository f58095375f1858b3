#pragma once

#include <vector>

#include "core/entities/IOSimpleTap.h"

namespace lumo {
class Text;
}  // namespace lumo

namespace lumo::library {

/// A note with random digits, which are drawn anew each time its taps come round to `codeState`.
class IOSecretCode : public core::IOSimpleTap {
  LUMO_COMPONENT(IOSecretCode, IOSimpleTap, mytext, codeState, PlayTapSound)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void PlayTapSound(std::string tapSound) { PlaySound(tapSound); }

  int code = 0;  // the digits as one number

 private:
  void changeCode();

  std::vector<Ref<Text>> mytext;  // one for each digit
  int codeState = 0;
};

}  // namespace lumo::library
