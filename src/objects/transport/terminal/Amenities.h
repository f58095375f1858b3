#pragma once

#include <vector>

#include "core/entities/IOSimple.h"
#include "engine/audio/Sound.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "objects/library/gifts/NewGift.h"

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

/// Gift paper on the shop's counter: a thing let go over it is laid on it, vanishes in a puff and comes back as a
/// present with that thing inside. The box designs take turns.
class IOGiftPaper : public core::IOSimple {
  LUMO_COMPONENT(IOGiftPaper, core::IOSimple, GiftBox, PoofAnim, PoofSound, localY, localZ, boxPoint,
                 holds(GetNode, "children"))

 public:
  void Init() override;
  /// It lies where it is; it only notes which of the things in its presents a finger has taken since.
  void IUpdate() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  /// What is still being wrapped when the room is left is wrapped at once, or it would be lost while hidden.
  void OnSaving() override;
  void OnRestored() override;

  std::vector<Template<library::NewGift>> GiftBox;  // the box designs, used in turn
  Ref<Node> PoofAnim;
  Sound PoofSound;
  float localY = 0;  // where a thing to wrap is laid, in the paper's space
  float localZ = 0;
  Vec3 boxPoint{0, 2, -0.2F};  // where the present stands, in the paper's space

 private:
  Routine DelayAnim(Ref<core::IObject> interactee);
  void CreateGiftBox(core::IObject& interactee);

  int countImg = 0;  // the design used last
  Ref<library::NewGift> box;
  std::vector<Ref<core::IObject>> wrapping;  // laid on the paper, their presents not yet made
  // In its presents, or come out of one and not touched since: what a present gives back lands on the paper, and
  // must not be wrapped again until a child lets it go there.
  std::vector<Ref<core::IObject>> inPresents;
};

}  // namespace lumo::terminal
