/*
 * Three counter-top machines for a terminal. The payment pad writes a random amount at a tap. The
 * ticket printer runs one endless routine that changes the ticket on offer, and each tap starts
 * another that prints after a delay. The gift paper lays a thing down, hides it, then spawns a box
 * around it; the list of things still being wrapped links the delayed routine with saving, so that
 * either can finish the job but not both.
 */
#include "objects/transport/terminal/Amenities.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "engine/ui/Text.h"
#include "platform/AnalyticsManager.h"

namespace lumo::terminal {

using namespace core;

LUMO_DEFINE(IOPayment);
LUMO_DEFINE(IOTicketMachineAdvance);
LUMO_DEFINE(IOGiftPaper);

namespace {

constexpr float kOfferTime = 2;  // seconds each ticket is shown
constexpr float kPrintTime = 1;  // seconds
constexpr float kLayStep = 5 * kFrameTime;
constexpr float kPoofDelay = 0.5F;  // seconds from laying to the puff
constexpr float kFadeTime = 1;      // seconds from the puff to the present

}  // namespace

bool IOPayment::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (numberText) numberText->SetText(fmt::format("${}.00", Random().Range(1, 1001)));
  return true;
}

void IOTicketMachineAdvance::Init() {
  isStatic = true;
  onReleaseFilter.Reset();
  if (!anim) anim = Get<Animator>();
  Start(DisplayTicket());
}

Routine IOTicketMachineAdvance::DisplayTicket() {
  // A picture with no ticket behind it is never offered; with none at all the screen stays as drawn.
  const int offers = static_cast<int>(std::min(spritesOfTicket.size(), tickets.size()));
  if (offers == 0) co_return;
  // The index wraps by the number of offers, so three tickets run 0, 1, 2, 0. Picture and ticket
  // change in the same pass, before the wait, and so stay a pair.
  for (int i = 0;; i = (i + 1) % offers) {
    if (displayRenderer) displayRenderer->sprite = spritesOfTicket[i];
    ticket = tickets[i];
    if (spriteRenderer) {
      // The picture is read from the template's own object, so nothing has to be spawned to show
      // it.
      const Ref<IObject> original = ticket.Get();
      const Ref<SpriteRenderer> picture = original ? original->Get<SpriteRenderer>() : nullptr;
      if (picture) spriteRenderer->sprite = picture->sprite;
    }
    co_await Seconds(kOfferTime);
  }
}

bool IOTicketMachineAdvance::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (anim && anim->HasState("anim1")) anim->Replay("anim1");
  PlaySound(sound);
  Start(GenerateTicket());
  return true;
}

Routine IOTicketMachineAdvance::GenerateTicket() {
  co_await Seconds(kPrintTime);
  // The ticket stays empty when DisplayTicket found nothing to offer; a tap then still animates
  // and sounds, but prints nothing.
  if (!ticket) co_return;
  IObject& printed = Spawn(ticket, Position());
  printed.GetNode().SetRotation(kNoRotation);
  // The parent is set before the position, because ticketSpawnPos is measured in the printer's
  // space.
  printed.SetParent(this);
  printed.SetLocalPosition(ticketSpawnPos);
}

void IOGiftPaper::Init() {
  IOSimple::Init();
  id = ID::GIFTPAPER;
}

bool IOGiftPaper::OnHandleInteractee(IObject& interactee) {
  // A present that comes back with the room lies where it was left, and is not wrapped again.
  if (iSystem && iSystem->IsRestoringRecords()) {
    interactee.SetParent(this);
    return true;
  }
  // A present is not wrapped again: a tap that lifts one to open it would otherwise wrap it once more.
  if (interactee.Bottom() < Bottom() || interactee.As<library::NewGift>()) return false;
  if (std::ranges::find(inPresents, Ref<IObject>(interactee)) != inPresents.end()) return false;
  // A thing let go with its bottom under the paper's top glides into place; one from higher up
  // lands with the ground-hit curve. Only its x is kept, while height and depth come from the
  // paper.
  const bool fromBelowTop = interactee.Bottom() < Top();
  interactee.SetParent(this);
  const float x = interactee.LocalPosition().x;
  interactee.MoveToLocal({x, localY, localZ},
                         fromBelowTop ? LerpFunction{.step = kLayStep} : LerpFunction::GetGroundHitFunction());
  interactee.TouchCollider().SetEnabled(false);
  TouchCollider().SetEnabled(false);
  // An entry here means that the present is still to be made. CreateGiftBox takes it out first, so
  // whichever of DelayAnim and OnSaving comes second finds none and makes no second box.
  wrapping.push_back(interactee);
  Start(DelayAnim(interactee));
  return true;
}

Routine IOGiftPaper::DelayAnim(Ref<IObject> interactee) {
  co_await Seconds(kPoofDelay);
  // The thing may be destroyed, or already wrapped by OnSaving, during either wait, so both
  // conditions are tested again after each.
  if (!interactee || std::ranges::find(wrapping, interactee) == wrapping.end()) co_return;
  interactee->TouchCollider().SetEnabled(true);
  // Hidden from here until it is boxed, or given back if there are no boxes.
  interactee->GetNode().SetActive(false);
  if (PoofAnim) {
    if (const Ref<Animator> puff = PoofAnim->Get<Animator>()) puff->Replay("anim0");
  }
  PlaySound(PoofSound);
  co_await Seconds(kFadeTime);
  if (interactee && std::ranges::find(wrapping, interactee) != wrapping.end()) CreateGiftBox(*interactee);
}

void IOGiftPaper::CreateGiftBox(IObject& interactee) {
  std::erase(wrapping, Ref<IObject>(interactee));
  if (GiftBox.empty()) {
    // With no box to put it in, it is given back.
    interactee.GetNode().SetActive(true);
    interactee.TouchCollider().SetEnabled(true);
    return;
  }
  // The index moves on before it is used: with three designs and a start at 0, the boxes come out
  // as 1, 2, 0, 1. With a single design it falls back to 0 each time.
  if (++countImg >= std::ssize(GiftBox)) countImg = 0;
  library::NewGift& made = Spawn(GiftBox[countImg], interactee.Position());
  made.GetNode().SetRotation(kNoRotation);
  made.SetParent(this);
  box = made;
  box->Wrap(interactee);
  // Noted as soon as it is inside, so that the paper refuses it when the present lets it out
  // again.
  inPresents.push_back(interactee);
  interactee.SetPosition(WithZ(interactee.Position(), 0.1F));
  made.SetLocalPosition(boxPoint);
  platform::AnalyticsManager::Builder("GiftBoxCreated")
      .Add(fmt::format("{} created for {}", made.GetNode().Name(), interactee.GetNode().Name()))
      .Send();
}

void IOGiftPaper::IUpdate() {
  // Once a finger holds a thing it is forgotten here, and the paper will accept it the next time
  // it is let go.
  std::erase_if(inPresents, [](const Ref<IObject>& thing) { return !thing || thing->IsSelected(); });
}

void IOGiftPaper::OnRestored() {
  IOSimple::OnRestored();
  // The list is rebuilt from what is found: objects directly inside a present that is itself a
  // direct child of the paper.
  for (const Ref<Node>& present : GetNode().Children()) {
    if (!present->Get<library::NewGift>()) continue;
    for (const Ref<Node>& inside : present->Children()) {
      if (const Ref<IObject> thing = inside->Get<IObject>()) inPresents.push_back(thing);
    }
  }
}

void IOGiftPaper::OnSaving() {
  // The loop runs over a copy, since CreateGiftBox erases from wrapping as it goes.
  for (const Ref<IObject>& pending : std::vector(wrapping)) {
    if (pending) CreateGiftBox(*pending);
  }
  wrapping.clear();
}

}  // namespace lumo::terminal
