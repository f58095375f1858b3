#include "objects/transport/terminal/Amenities.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "engine/ui/Text.h"

namespace lumo::terminal {

using namespace core;

LUMO_DEFINE(IOPayment);
LUMO_DEFINE(IOTicketMachineAdvance);

namespace {

constexpr float kOfferTime = 2;  // seconds each ticket is shown
constexpr float kPrintTime = 1;  // seconds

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
  for (int i = 0;; i = (i + 1) % offers) {
    if (displayRenderer) displayRenderer->sprite = spritesOfTicket[i];
    ticket = tickets[i];
    if (spriteRenderer) {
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
  if (!ticket) co_return;
  IObject& printed = Spawn(ticket, Position());
  printed.GetNode().SetRotation(kNoRotation);
  printed.SetParent(this);
  printed.SetLocalPosition(ticketSpawnPos);
}

}  // namespace lumo::terminal
