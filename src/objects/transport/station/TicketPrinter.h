#pragma once

#include <string>

#include "core/entities/IOSimpleTap.h"
#include "engine/scene/Template.h"

namespace lumo::station {

/// A ticket printer: a tap prints one ticket after a short wait, which lies in its tray until it is taken. It takes no
/// tap while a ticket is on its way.
class TicketPrinter : public core::IOSimpleTap {
  LUMO_COMPONENT(TicketPrinter, core::IOSimpleTap, ticket, delay, name, x, y, z, holds(GetNode, "children"))

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  /// A ticket left in the slot is back under the printer's name for it.
  void OnSlotRestored(const SlotInfo& slot, core::IObject& thing) override;

  bool IsPrinting() const { return printing; }

  Template<core::IObject> ticket;
  float delay = 0;  // seconds
  std::string name = "ticket";
  float x = -1.01F;  // where the ticket comes out, from the printer's origin
  float y = -1.88F;
  float z = -0.1F;

 private:
  Routine CreateTicket();

  bool printing = false;
};

}  // namespace lumo::station
