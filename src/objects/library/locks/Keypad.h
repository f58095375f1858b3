#pragma once

#include <string_view>

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"

namespace lumo {
class Text;
}  // namespace lumo

namespace lumo::library {

/// What the keys of a keypad type on.
class IKeypadPanel {
 public:
  static constexpr std::string_view kPlaceholder = "Enter the code...";

  virtual ~IKeypadPanel() = default;
  virtual Text& Display() const = 0;

  /// Appends the key's label, unless the panel is busy.
  virtual void Displaytext(const Text& key) = 0;
};

/// What the digit keys and the delete key have in common.
class KeypadKey : public core::IObject {
  LUMO_COMPONENT(KeypadKey, IObject, keyboard_panel, tapSound)

 public:
  void Init() override {}

 protected:
  IKeypadPanel& Panel() const { return *keyboard_panel->Get<IKeypadPanel>(); }

  /// Answers whether the display showed it.
  bool ClearPlaceholder() const;

  Ref<Node> keyboard_panel;
  Sound tapSound{"number click sound"};
};

/// Types its label.
class Keyboard_keys : public KeypadKey {
  LUMO_COMPONENT(Keyboard_keys, KeypadKey, key)

 public:
  bool OnTap(Vec2 worldPoint, int pointerId) override;

 private:
  Ref<Text> key;
};

/// Deletes the last digit.
class TerminatingCode : public KeypadKey {
  LUMO_COMPONENT(TerminatingCode, KeypadKey)

 public:
  bool OnTap(Vec2 worldPoint, int pointerId) override;
};

}  // namespace lumo::library
