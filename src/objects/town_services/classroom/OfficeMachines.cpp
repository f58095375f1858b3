#include "objects/town_services/classroom/OfficeMachines.h"

#include <utility>

#include "core/sound/SoundManager.h"
#include "core/surfaces/LetFall.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "objects/library/containers/IOBasket.h"
#include "objects/library/stacks/IOStack.h"

namespace lumo::services {

using namespace core;

LUMO_DEFINE(CopierMachine);
LUMO_DEFINE(IEPrinter);
LUMO_DEFINE(IOPrint);
LUMO_DEFINE(IOPen);
LUMO_DEFINE(IOFolder);

namespace {

constexpr int kLidTakesPaper = 1;
constexpr float kBeforeCopy = 1;       // seconds from the pile going in to the copy showing
constexpr float kPileUsedUp = 2;       // then until the pile is gone
constexpr float kCopyComesOut = 5;     // then until the copy is free
constexpr float kSheetStep = 0.1F;     // seconds between the sheet's moves
constexpr float kSheetNear = 0.1F;     // from the end, in height, where the sheet stops
constexpr float kIndicatorTime = 4;    // seconds it stays lit after a sheet is out
constexpr float kPenTurnTime = 0.15F;  // seconds
constexpr int kFolderClosed = 0;

}  // namespace

// The copier

void CopierMachine::Init() {
  id = ID::COPIER_MACHINE;
  if (!anim) anim = Get<Animator>();
  printingSound = SoundManager::GetAudioKey(printingSound, "printer machine");
  Printerdoor();
}

bool CopierMachine::OnHandleInteractee(IObject& interactee) {
  const Ref<library::IOStack> stack = interactee.As<library::IOStack>();
  // One at a time: a second pile would be copied over the first, which would never come out.
  if (child || copy || cor || !doorisclosed || doorisclosed->currentState != kLidTakesPaper ||
      interactee.id != ID::STACKOBJECT || !stack || stack->stackCategory != library::StackObjects::Paper) {
    return false;
  }
  Take(*stack);
  Restart(cor, Print());
  return true;
}

void CopierMachine::Take(library::IOStack& stack) {
  stack.SetParent(this, slot);
  stack.GetNode().SetLocalPosition(Vec3(0));
  child = stack;
  copied = false;
}

void CopierMachine::Printerdoor() {
  if (slot && doorisclosed) slot->SetActive(doorisclosed->currentState == 0);
}

void CopierMachine::ChangingState() {
  if (!doorisclosed) return;
  ++doorisclosed->currentState;
  doorisclosed->UpdateState();
  doorisclosed->TapSound();
}

void CopierMachine::PlayPrintingSound() {
  if (printingSound) PlaySound(printingSound);
}

Routine CopierMachine::Print() {
  LetLidBeTapped(false);
  co_await Seconds(kBeforeCopy);
  ChangingState();
  if (printPaper && paperSlot) {
    IObject& made = Spawn(printPaper, paperSlot->Position());
    made.GetNode().SetRotation(kNoRotation);
    if (const Ref<IOSimple> simple = made.As<IOSimple>()) simple->respawnable = false;
    made.SetParent(this, paperSlot);
    made.GetNode().SetLocalPosition(Vec3(0));
    made.SetISystem(iSystem);
    copy = made;
  }
  copied = true;
  co_await Finish();
}

Routine CopierMachine::Finish() {
  LetLidBeTapped(false);
  co_await WaitUntil([this] { return !iSystem || !iSystem->IsRestoring(); });
  if (anim) anim->Play("anim1");
  PlayPrintingSound();
  co_await Seconds(kPileUsedUp);
  // Only while it is still in the copier: a pile taken back meanwhile is the child's.
  if (child && slot && child->GetNode().IsWithin(*slot)) {
    const Ref<library::IOStack> used = child;
    child = nullptr;
    used->SetParent(nullptr);
    used->GetNode().Destroy();
  }
  copied = false;
  co_await Seconds(kCopyComesOut);
  ChangingState();
  if (copy && paperSlot && copy->GetNode().IsWithin(*paperSlot)) LetLoose(*copy);
  copy = nullptr;
  if (anim) anim->Play("anim0");
  LetLidBeTapped(true);
}

void CopierMachine::LetLidBeTapped(bool tappable) const {
  if (doorisclosed) doorisclosed->TouchCollider().SetEnabled(tappable);
}

void CopierMachine::OnChildRemoved(IEntity& removed) {
  if (child && &removed == child.Get()) child = nullptr;
  if (copy && &removed == copy.Get()) copy = nullptr;
}

void CopierMachine::OnSlotRestored(const SlotInfo& restored, IObject& thing) {
  if (restored.key == "copy") {
    copy = thing;
  } else if (const Ref<library::IOStack> stack = thing.As<library::IOStack>()) {
    child = stack;
  }
}

// The room comes back as it was left, and the copier goes on from there: a pile of which no copy was made yet is
// copied again, and once the copy is made, the pile is used up and the copy comes out as they would have.
void CopierMachine::OnRestored() {
  const bool isCopying = copy || (copied && child);
  if (doorisclosed) {
    doorisclosed->currentState = isCopying ? kLidTakesPaper - 1 : kLidTakesPaper;
    doorisclosed->UpdateState();
  }
  Printerdoor();
  if (isCopying) {
    Restart(cor, Finish());
    return;
  }
  copied = false;
  if (child) {
    Restart(cor, Print());
  }
}

// The tap printer

void IEPrinter::Init() {
  IOSimpleTap::Init();
  machineSFX = SoundManager::GetAudioKey(machineSFX, "copier machine sound");
}

bool IEPrinter::OnTap(Vec2 worldPoint, int pointerId) {
  if (spriteRenderer && sprite) {
    spriteRenderer->sprite = sprite;
    spriteRenderer->GetNode().SetActive(true);
  }
  IOSimpleTap::OnTap(worldPoint, pointerId);
  if (!paper || !startPos || !endPos) return true;
  IObject& sheet = Spawn(paper, startPos->Position());
  sheet.GetNode().SetRotation(kNoRotation);
  if (const Ref<IOSimple> simple = sheet.As<IOSimple>()) simple->respawnable = false;
  sheet.SetParent(this, startPos);
  sheet.SetISystem(iSystem);
  sheet.GetNode().SetLocalPosition(Vec3(0));
  Start(PrintOut(sheet));
  return true;
}

Routine IEPrinter::PrintOut(Ref<IObject> obj) {
  if (machineSFX) PlaySound(machineSFX);
  // The sheet slides in the start marker's space, in which the end lies at a fixed point.
  const Vec3 end = startPos->ToLocal(endPos->Position());
  while (obj && obj->GetNode().IsWithin(*startPos) && obj->GetNode().LocalPosition().y >= end.y + kSheetNear) {
    co_await Seconds(kSheetStep);
    // Taken out, or thrown away, on the way: it is no longer this printer's to move.
    if (!obj || !obj->GetNode().IsWithin(*startPos)) co_return;
    obj->MoveToLocal(Vec3(end.x, end.y, obj->GetNode().LocalPosition().z),
                     LerpFunction::GetLerpFunction(Ease::linear, 2 * kFrameTime));
  }
  if (spriteRenderer) Restart(indicator, HideIndicator());
}

Routine IEPrinter::HideIndicator() {
  co_await Seconds(kIndicatorTime);
  if (spriteRenderer) spriteRenderer->GetNode().SetActive(false);
}

// The dispensing printer

Routine IOPrint::GenerateObject() {
  co_await Seconds(kPrintTime);
  core::IOSimple& item = Dispense(i);
  const Ref<IObject> made = item;
  // Down onto the tray's line, at the depth it came out at.
  const Vec3 line = GetNode().ToWorld(baseLine);
  item.DropTo(line.y, item.Position().z);
  co_await Deliver(made);
}

// The pen

void IOPen::Init() {
  IOSimple::Init();
  id = ID::PEN;
  onReleaseFilter.AddInteractors({ID::HOLDER});
  fromRotation = RotationZ(fromRotate);
  toRotation = RotationZ(toRotate);
}

Ref<IObject> IOPen::OnPointerDown(Vec2 worldPoint, int pointerId) {
  Restart(turning, TurnTo(toRotation));
  return IOSimple::OnPointerDown(worldPoint, pointerId);
}

bool IOPen::OnHandleInteractor(IEntity& interactor) {
  Restart(turning, TurnTo(interactor.Get<library::IOHolder>() ? toRotation : fromRotation));
  return IOSimple::OnHandleInteractor(interactor);
}

Routine IOPen::TurnTo(Quat rotation) {
  const Quat from = GetNode().LocalRotation();
  for (float time = 0; time < kPenTurnTime; time += kFrameTime) {
    GetNode().SetLocalRotation(Slerp(from, rotation, time / kPenTurnTime));
    co_await NextFrame();
  }
  GetNode().SetLocalRotation(rotation);
}

// The folder

bool IOFolder::OnTap(Vec2 worldPoint, int pointerId) {
  if (child && papers) {
    if (currentState == kFolderClosed) {
      for (int made = 0; made < 2; ++made) {
        core::IOSimple& sheet = Spawn(papers, child->Position());
        sheet.GetNode().SetRotation(kNoRotation);
        sheet.respawnable = false;
        sheet.SetParent(this, child);
        sheet.SetISystem(iSystem);
      }
    } else {
      // Whatever is still inside goes back in, even when one of the two was taken out.
      for (const Ref<IObject>& sheet : HeldObjects(child)) {
        sheet->SetParent(nullptr);
        sheet->GetNode().Destroy();
      }
    }
  }
  return IOSimpleTap::OnTap(worldPoint, pointerId);
}

}  // namespace lumo::services
