#pragma once

#include "core/entities/IOSimpleTap.h"
#include "engine/render/Sprite.h"
#include "objects/library/spawners/BottleGenerator.h"

namespace lumo {
class SpriteRenderer;
}

namespace lumo::library {
class IOStack;
}

namespace lumo::services {

/// The office copier. A pile of paper laid on it while its lid is down is drawn in, and a while later a printed copy
/// comes out of its side, free to take; the pile is used up. It takes nothing more until the copy is out.
class CopierMachine : public core::IObject {
  LUMO_COMPONENT(CopierMachine, IObject, doorisclosed, slot, paperSlot, printPaper, anim, printingSound, Printerdoor,
                 PlayPrintingSound, holds(slot, "stack"), holds(paperSlot, "copy"), saved(copied, "copied"))

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;
  void OnSlotRestored(const SlotInfo& slot, IObject& thing) override;
  void OnRestored() override;

  /// Shows what lies under the lid only while the lid is up.
  void Printerdoor();
  /// Moves the lid on, as a tap would.
  void ChangingState();
  void PlayPrintingSound();

  Routine Print();
  /// From the copy being made: the pile is used up and the copy comes out.
  Routine Finish();

  Ref<core::IOSimpleTap> doorisclosed;  // the lid: it takes paper in state 1
  Ref<Node> slot;                       // where the pile lies while it is copied
  Ref<Node> paperSlot;                  // where the copy comes out
  Template<IObject> printPaper;
  Ref<Animator> anim;
  Sound printingSound;
  Ref<library::IOStack> child;  // the pile being copied
  Ref<IObject> copy;            // made, not yet out
  bool copied = false;          // the pile in the copier has had its copy, taken early or not

 private:
  void Take(library::IOStack& stack);
  void LetLidBeTapped(bool tappable) const;

  RoutineHandle cor;
};

/// A printer that slides a sheet out at every tap, down to its tray.
class IEPrinter : public core::IOSimpleTap {
  LUMO_COMPONENT(IEPrinter, IOSimpleTap, paper, startPos, endPos, spriteRenderer, sprite, machineSFX,
                 holds(startPos, "sheets"))

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Routine PrintOut(Ref<IObject> obj);

  Template<IObject> paper;
  Ref<Node> startPos;  // where a sheet starts
  Ref<Node> endPos;    // where it stops
  Ref<SpriteRenderer> spriteRenderer;
  Sprite sprite;  // shown on `spriteRenderer` while it prints
  Sound machineSFX;

 private:
  RoutineHandle indicator;
  Routine HideIndicator();
};

/// A printer that, after a short whirr, drops what it prints onto its tray's line.
class IOPrint : public library::BottleGenerator {
  LUMO_COMPONENT(IOPrint, BottleGenerator, i, baseLine)

 public:
  static constexpr float kPrintTime = 1.2F;  // seconds

  Routine GenerateObject() override;

  int i = 0;               // what it prints when it has no selector
  Vec3 baseLine{0, 0, 0};  // in its own space: the height on which prints land
};

/// A pen that tips into its writing pose while it is held, and into a holder.
class IOPen : public core::IOSimple {
  LUMO_COMPONENT(IOPen, IOSimple, fromRotate, toRotate)

 public:
  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  bool OnHandleInteractor(IEntity& interactor) override;

  float fromRotate = 0;  // degrees, at rest
  float toRotate = 0;    // degrees, held or standing in a holder
  Quat fromRotation = kNoRotation;
  Quat toRotation = kNoRotation;

 private:
  Routine TurnTo(Quat rotation);

  RoutineHandle turning;
};

/// A folder that shows two papers when it is opened, and takes back those still in it when it is closed.
class IOFolder : public core::IOSimpleTap {
  LUMO_COMPONENT(IOFolder, IOSimpleTap, child, papers, holds(child, "papers"))

 public:
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Ref<Node> child;  // where the papers lie
  Template<core::IOSimple> papers;
};

}  // namespace lumo::services
