#pragma once

#include "objects/library/locks/Keypad.h"

namespace lumo::library {

class IOCode;
class IOWrapper;

/// A keypad's OK key. It keeps the entry, and opens the door if that is the number on display.
class Code_verify : public core::IObject, public IKeypadPanel {
  LUMO_COMPONENT(Code_verify, IObject, code, text, anim)

 public:
  void Init() override {}

  /// The tap goes on to what lies behind, which must not be the locker.
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  Text& Display() const override;
  void Displaytext(const Text& key) override;

  /// Shuts the door and empties the entry.
  void Lock() const;

  bool animplaying = false;  // the door has been opened

 private:
  Ref<IOCode> code;
  Ref<Text> text;      // the entry
  Ref<Animator> anim;  // the door's
  RoutineHandle closing;
};

/// A locker that brings out its keypad when tapped, and shuts at the first tap after it was opened.
class IO_SecretCodeLocker : public core::IObject {
  LUMO_COMPONENT(IO_SecretCodeLocker, IObject, keypad, okbutton, basket, OpenBasket, Closebasket)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  // The door's animations call these.
  void OpenBasket() { basket->GetNode().SetActive(true); }
  void Closebasket() { basket->GetNode().SetActive(false); }

 private:
  Ref<IOWrapper> keypad;
  Ref<Code_verify> okbutton;
  Ref<IEntity> basket;  // holds the contents
};

/// Has a pad of keys that something else may put away, as a toy phone has.
class IDialPadOwner {
 public:
  virtual ~IDialPadOwner() = default;
  virtual void OnDialPadClosed() = 0;
};

/// The button that puts away a locker's keypad or a phone's dial pad.
class IOClose : public core::IObject {
  LUMO_COMPONENT(IOClose, IObject, keys, phone, locker, anim)

 public:
  void Init() override {}
  bool OnTap(Vec2 worldPoint, int pointerId) override;

 private:
  Ref<IOWrapper> keys;
  Ref<Node> phone;  // with an IDialPadOwner
  Ref<IO_SecretCodeLocker> locker;
  Ref<Animator> anim;  // the locker door's
};

}  // namespace lumo::library
