#pragma once

#include "core/entities/IOSimpleTap.h"
#include "core/sound/AudioObject.h"
#include "engine/scene/Template.h"

namespace lumo {
class Animator;
class AudioSource;
}  // namespace lumo

namespace lumo::station {

/// A snack machine: each of its buttons drops its own snack into the tray, one at a time, and taking it out sounds.
class IOVendingMachine : public core::IObject {
  LUMO_COMPONENT(IOVendingMachine, core::IObject, slot, tapSound, sound, holds(slot, "children"))

 public:
  void Init() override;
  void OnChildRemoved(core::IEntity& child) override;
  Ref<core::IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  /// Drops a copy of the template into the tray, unless something lies there still. Answers whether it did.
  bool spawnObject(const Template<core::IObject>& item);

  Ref<Node> slot;           // the tray
  Sound tapSound;           // as a snack drops
  core::AudioObject sound;  // as a snack is taken, on the machine's own source

 private:
  void PlayTakenSound();

  Ref<Animator> animator;
  Ref<AudioSource> audioS;
};

/// A button of the machine: a tap drops its snack.
class VendingSlot : public core::IObject {
  LUMO_COMPONENT(VendingSlot, core::IObject, item, machine)

 public:
  void Init() override { isStatic = true; }
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  Ref<core::IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  Template<core::IObject> item;
  Ref<IOVendingMachine> machine;
};

/// The machine's dial: each tap shows the next of `size` states on its display, from `startCount` on, and round again.
class IOVendingTap : public core::IObject {
  LUMO_COMPONENT(IOVendingTap, core::IObject, startCount, size, simpleTap, tapSound)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  Ref<core::IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  /// Starts again from the first state once the display has been set past the last.
  void ResetIndex(int shown);

  int CurrentIndex() const { return currentIndex; }

  int startCount = 0;
  int size = 1;
  Ref<core::IOSimpleTap> simpleTap;  // the display
  Sound tapSound;

 private:
  int index = 0;
  int currentIndex = 0;
};

}  // namespace lumo::station
