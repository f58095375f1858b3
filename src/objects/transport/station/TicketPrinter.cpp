/*
 * Prints a ticket for a tap: the touch collider goes off, the print animation plays, and after the
 * delay a copy of the template is spawned as the printer's child. The collider comes back even
 * when no template is set.
 */
#include "objects/transport/station/TicketPrinter.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"

namespace lumo::station {

using namespace core;

LUMO_DEFINE(TicketPrinter);

void TicketPrinter::Init() {
  IOSimpleTap::Init();
  isStatic = true;
}

bool TicketPrinter::OnTap(Vec2 worldPoint, int pointerId) {
  // A tap during printing is used up without effect.
  if (printing) return true;
  IOSimpleTap::OnTap(worldPoint, pointerId);
  TouchCollider().SetEnabled(false);
  if (animator && animator->HasState("Print")) animator->Replay("Print");
  Start(CreateTicket());
  return true;
}

void TicketPrinter::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) { thing.GetNode().SetName(name); }

Routine TicketPrinter::CreateTicket() {
  printing = true;
  co_await Seconds(delay);
  if (ticket) {
    // With the default offsets, a printer at the origin puts its ticket at (-1.01, -1.88, -0.1).
    IObject& printed = Spawn(ticket, Position() + Vec3(x, y, z));
    printed.GetNode().SetRotation(kNoRotation);
    printed.SetParent(this);
    printed.GetNode().SetName(name);
  }
  TouchCollider().SetEnabled(true);
  printing = false;
}

}  // namespace lumo::station
