#pragma once

#include <vector>

#include "core/entities/IOSimple.h"
#include "engine/audio/Sound.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace lumo {
class SpriteRenderer;
class Text;
}  // namespace lumo

namespace lumo::terminal {

/// A card terminal: each tap shows another amount to pay.
class IOPayment : public core::IOSimple {
  LUMO_COMPONENT(IOPayment, core::IOSimple, numberText)

 public:
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Ref<Text> numberText;
};

/// A printer that offers its tickets in turn on its screen, two seconds each, and prints the one shown at each tap.
/// What it has printed lies at its mouth until it is taken.
class IOTicketMachineAdvance : public core::IObject {
  LUMO_COMPONENT(IOTicketMachineAdvance, core::IObject, displayRenderer, spritesOfTicket, tickets, spriteRenderer,
                 ticketSpawnPos, anim, sound, holds(GetNode, "children"))

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// The ticket on offer now.
  const Template<core::IObject>& Offered() const { return ticket; }

  Ref<SpriteRenderer> displayRenderer;
  std::vector<Sprite> spritesOfTicket;
  std::vector<Template<core::IObject>> tickets;  // by picture
  Ref<SpriteRenderer> spriteRenderer;            // the offered ticket's own picture
  Vec3 ticketSpawnPos{0};                        // where a ticket comes out, in the printer's space
  Ref<Animator> anim;
  Sound sound;

 private:
  Routine DisplayTicket();
  Routine GenerateTicket();

  Template<core::IObject> ticket;
};

}  // namespace lumo::terminal
