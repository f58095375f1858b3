/*
 * Drives two classroom props. A tap on the frame flips its state and plays the matching animation
 * at once, while its collider follows in the next update, which compares the state with the one
 * last shaped. The tool swaps its interactee collider for that of its working tip while it is
 * held, and starts its digging animation only over a static piece.
 */
#include "objects/town_services/classroom/PotteryProps.h"

#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "objects/library/doors/DoorParts.h"

namespace lumo::services {

using namespace core;

LUMO_DEFINE(IOPotteryFrame);
LUMO_DEFINE(IOPotteryTools);

void IOPotteryFrame::Init() {
  IOSimple::Init();
  paperRollSound = SoundManager::GetAudioKey(paperRollSound, "");
  closeCollider = library::KeepClosedShape(*this);
}

void IOPotteryFrame::IUpdate() {
  // shapeOf starts at -1, which is neither 0 nor 1, so the first update sets the collider in any
  // case; later ones do so only after a tap or a restore has changed states.
  if (std::exchange(shapeOf, states) != states) {
    library::TakeShape(*this, states == 0 ? library::kClosed : library::kOpen, closeCollider, openCollider);
  }
  IOSimple::IUpdate();
}

bool IOPotteryFrame::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  states = states == 0 ? 1 : 0;
  Show();
  PlaySound(paperRollSound);
  return true;
}

// A damaged record may hold any number: what is not rolled up is rolled down.
void IOPotteryFrame::OnRestored() {
  states = states == 0 ? 0 : 1;
  Show();
}

void IOPotteryFrame::Show() const {
  if (const Ref<Animator> animator = Get<Animator>()) animator->Play(states == 0 ? "anim0" : "anim1");
}

void IOPotteryTools::InitID() {
  selfID = ID::POTTERYTOOLS;
  interactorID = ID::POT_MUD;
}

void IOPotteryTools::StartSelfChange(IEntity& interactor) {
  const Ref<IObject> piece = interactor.As<IObject>();
  if (piece && piece->isStatic && animator) animator->Play("anim1");
}

void IOPotteryTools::StopSelfChange(IEntity& /*interactor*/) {
  if (animator) animator->Play("anim0");
}

void IOPotteryTools::OnSelected() {
  if (newCollider) SetNewInteracteeCollider();
  IOHoverDrag::OnSelected();
}

void IOPotteryTools::OnReleased() {
  // Without a tip collider OnSelected changed nothing, so there is nothing to put back.
  if (newCollider) SetDefaultInteracteeCollider();
  IOHoverDrag::OnReleased();
}

void IOPotteryTools::SetNewInteracteeCollider() const {
  InteracteeCollider().GetNode().SetLocalPosition(newCollider->GetNode().LocalPosition());
  InteracteeCollider().CopyFrom(*newCollider);
}

void IOPotteryTools::SetDefaultInteracteeCollider() const {
  InteracteeCollider().GetNode().SetLocalPosition(TouchCollider().GetNode().LocalPosition());
  InteracteeCollider().CopyFrom(TouchCollider());
}

}  // namespace lumo::services
