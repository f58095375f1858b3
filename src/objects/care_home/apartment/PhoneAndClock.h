#pragma once

#include <string>

#include "core/entities/IObject.h"
#include "objects/library/locks/IO_SecretCodeLocker.h"

namespace lumo {
class Text;
}  // namespace lumo

namespace lumo::library {
class IOWrapper;
}  // namespace lumo::library

namespace lumo::apartment {

/// A toy phone: a tap opens its pad of keys on a row of dots, the next puts it away.
class IOPhone : public core::IObject, public library::IDialPadOwner {
  LUMO_COMPONENT(IOPhone, IObject, dailpad, text)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void OnDialPadClosed() override { tapnumber = 0; }

  int tapnumber = 0;  // 1 while the pad is open
  Ref<library::IOWrapper> dailpad;
  Ref<Text> text;
  Ref<Animator> anim;
};

/// The call key: it shows its own number and rings. Its taps also reach what lies beneath.
class IODailer : public core::IObject {
  LUMO_COMPONENT(IODailer, IObject, number, text, music)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  int number = 0;
  Ref<Text> text;
  Sound music;
  Sound sound;
};

/// A digit key: it adds its number to the display.
class IO_Input : public IODailer {
  LUMO_COMPONENT(IO_Input, IODailer)

 public:
  bool OnTap(Vec2 worldPoint, int pointerId) override;
};

/// Clears the display.
class IOCancel : public IODailer {
  LUMO_COMPONENT(IOCancel, IODailer)

 public:
  bool OnTap(Vec2 worldPoint, int pointerId) override;
};

/// A bedside clock that shows the time of day.
class BedTimeClock : public Component {
  LUMO_COMPONENT(BedTimeClock, Component, label, Spawn)

 public:
  void OnStart() override;
  void Spawn();

  /// As "07 : 05 am": twelve-hour, noon and midnight as 12.
  static std::string getTime(int hour, int minute);
  static std::string dualNumber(int number);

  Ref<Text> label;
};

}  // namespace lumo::apartment
