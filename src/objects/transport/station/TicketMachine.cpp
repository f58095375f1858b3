/*
 * Takes payment at a station's ticket machine, by card over a reader or by note in a slot, and
 * runs the cash machine that gives out notes. The idle picture is the lock: each frame Unlock sets
 * the machine's touch collider from it, so the routines only show or hide the picture. Once a
 * ticket is out, the reader and the slot both bring the picture back and hide the choices. Cards
 * wait a second over the reader and then call Read, which accepts or refuses; notes hand
 * themselves to the slot, which destroys them when the choices appear.
 */
#include "objects/transport/station/TicketMachine.h"

#include "core/TransformExtension.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"

namespace lumo::station {

using namespace core;

LUMO_DEFINE(Scanner_Train);
LUMO_DEFINE(InsertMoney);
LUMO_DEFINE(ATM_Card);
LUMO_DEFINE(Fake_Card);
LUMO_DEFINE(IOMoney);
LUMO_DEFINE(IOStationTicketMachine);
LUMO_DEFINE(IOAtm_Train);

namespace {

constexpr float kPanelDelay = 2;  // seconds from an accepted card to the choices
constexpr float kRefusalTime = 2;
constexpr float kNoteTime = 1;

Ref<Node> PanelOf(const Ref<restaurant::IOFoodOrderMachine>& machine) {
  if (!machine) return nullptr;
  const Ref<restaurant::IODisplayPanel> panel =
      machine->GetNode().GetInChildren<restaurant::IODisplayPanel>(Search::All);
  return panel ? Ref<Node>(panel->GetNode()) : nullptr;
}

/// The machine takes taps only while the payment's idle picture is off.
void Unlock(const Ref<restaurant::IOFoodOrderMachine>& machine, const Ref<Node>& idleanim) {
  // A missing idle picture counts as off, so the machine then takes taps at once.
  if (machine) machine->TouchCollider().SetEnabled(!(idleanim && idleanim->IsActiveSelf()));
}

}  // namespace

void Scanner_Train::Init() {
  id = ID::ATM_SCANNER;
  isStatic = true;
  onReleaseFilter.Reset();
  slider = PanelOf(_machine);
  Show(slider, false);
}

void Scanner_Train::IUpdate() {
  // Comes before Unlock, so that the picture is back on and the machine locks in the same frame.
  // It repeats for as long as the ticket is there.
  if (_machine && _machine->_ticket) MoneyRemoved();
  Unlock(_machine, idleanim);
  IObject::IUpdate();  // NOLINT(bugprone-parent-virtual-call): the machine's scanner has no slots of a gate to guard
}

void Scanner_Train::MoneyRemoved() {
  Show(slider, false);
  Flipanim(true);
  FlipLight(true);
}

void Scanner_Train::StateChanged(int /*state*/) {
  // Hiding the picture is what unlocks the machine, at the next update; the choices follow only
  // after kPanelDelay.
  Flipanim(false);
  FlipLight(false);
  FlipSmiley(false);
  Start(DisplayPanel());
}

Routine Scanner_Train::DisplayPanel() {
  co_await Seconds(kPanelDelay);
  for (const Ref<Node>& face : smiley) Show(face, false);
  Show(slider, true);
}

void Scanner_Train::Fake() {
  // Refused: the machine stays locked, its idle picture on.
  FlipSmiley(true);
  Start(Delaying());
}

Routine Scanner_Train::Delaying() {
  co_await Seconds(kRefusalTime);
  for (const Ref<Node>& face : smiley) Show(face, false);
  Flipanim(true);
}

// For the three Flip helpers, true means idle, idle light and refused face; false means unlocked,
// accepted light and accepted face.
void Scanner_Train::Flipanim(bool value) { Show(idleanim, value); }

void Scanner_Train::FlipLight(bool value) {
  if (!lights.empty()) Show(lights[0], value);
  if (lights.size() > 1) Show(lights[1], !value);
}

void Scanner_Train::FlipSmiley(bool value) {
  if (!smiley.empty()) Show(smiley[0], value);
  if (smiley.size() > 1) Show(smiley[1], !value);
}

void InsertMoney::Init() {
  id = ID::INSERT_MONEY;
  isStatic = true;
  anim = GetNode().Get<Animator>();
  display = PanelOf(machine);
  Show(display, false);
  if (machine) machine->TouchCollider().SetEnabled(false);
}

void InsertMoney::IUpdate() {
  // The same reset as the reader's, so a payment by either way ends with the printed ticket.
  if (machine && machine->_ticket) {
    Show(idleanim, true);
    Show(display, false);
  }
  Unlock(machine, idleanim);
  IObject::IUpdate();
}

// Reached from a note just let go over the slot, and from OnSlotRestored for one that was still in
// it when the room was saved.
void InsertMoney::ProcessMoney(IObject& money) {
  if (anim) anim->Replay("anim1");
  Start(TicketOption(money));
}

void InsertMoney::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) { ProcessMoney(thing); }

// The payment shows as the prompt put away and the choice of trips on the screen, until a ticket is printed.
void InsertMoney::OnSaving() { paid = idleanim && !idleanim->IsActiveSelf(); }

void InsertMoney::OnRestored() {
  if (!paid) return;
  Show(idleanim, false);
  // Only the pictures need restoring, since the next update unlocks the machine from them.
  Show(display, true);
}

Routine InsertMoney::TicketOption(Ref<IObject> money) {
  // A note that was going in as the child left goes in once the room is back, in front of them.
  co_await WaitUntil([this] { return !iSystem || !iSystem->IsRestoring(); });
  co_await Seconds(kNoteTime);
  Show(idleanim, false);
  Show(display, true);
  // The note may have gone during the waits, so the reference is tested before it is destroyed.
  if (money) money->GetNode().Destroy();
  if (anim) anim->Play("anim0");
}

void ATM_Card::Init() {
  IOSimple::Init();
  id = ID::ATM_CARD;
  onReleaseFilter.AddInteractors({ID::ATM_SCANNER});
  Show(restsprite, false);
}

void Fake_Card::Init() {
  ATM_Card::Init();
  // Must follow the base Init, which sets the id of a real card. The rest of the behaviour is
  // inherited, and only Read differs.
  id = ID::FAKE_CARD;
}

void ATM_Card::IUpdate() {
  hover.Step(IsSelected(), static_cast<bool>(cardObj), [this] { return Start(CardHover()); });
  IOSimple::IUpdate();
}

Routine ATM_Card::CardHover() {
  co_await Seconds(1);
  // Read is virtual: a bank card calls StateChanged on the reader, a fake one calls Fake.
  if (cardObj) Read(*cardObj);
}

bool ATM_Card::OnHoverEnter(IEntity& interactor) {
  // The pictures change over anything it hovers, before the test for a reader.
  Show(holdsprite, true);
  Show(restsprite, false);
  hover.isHovering = interactor.id == ID::ATM_SCANNER;
  if (!hover.isHovering) return false;
  cardObj = interactor.GetNode().Get<Scanner_Train>();
  return true;
}

bool ATM_Card::OnHover(IEntity& interactor) {
  if (interactor.id != ID::ATM_SCANNER) return false;
  hover.isHovering = true;
  return true;
}

void ATM_Card::OnHoverExit(IEntity& interactor) {
  // Only the flag drops; cardObj keeps the last reader until another one is entered.
  hover.isHovering = false;
  IOSimple::OnHoverExit(interactor);
}

bool ATM_Card::OnHandleInteractor(IEntity& interactor) {
  Show(holdsprite, false);
  Show(restsprite, true);
  return IOSimple::OnHandleInteractor(interactor);
}

Ref<IObject> ATM_Card::OnPointerUp(Vec2 worldPoint, int pointerId) {
  // Letting go ends the hover before the base class deals with the release.
  hover.isHovering = false;
  return IOSimple::OnPointerUp(worldPoint, pointerId);
}

void IOMoney::Init() {
  IOFoodTicket::Init();
  onReleaseFilter.AddInteractors({ID::INSERT_MONEY});
}

bool IOMoney::OnHandleInteractor(IEntity& interactor) {
  if (interactor.id != ID::INSERT_MONEY) return IOFoodTicket::OnHandleInteractor(interactor);
  cardObj = interactor.GetNode().Get<InsertMoney>();
  // Something with the slot's id but no InsertMoney on its node refuses the note.
  if (!cardObj) return false;
  // Held under parentobject, the note is saved as the slot's content, which is how a note caught
  // halfway is finished after a restore.
  SetParent(cardObj, cardObj->parentobject);
  if (cardObj->parentobject) SetPosition(cardObj->parentobject->Position());
  cardObj->ProcessMoney(*this);
  return true;
}

void IOAtm_Train::Init() {
  isStatic = true;
  Show(panel ? Ref<Node>(panel->GetNode()) : nullptr, false);
}

void IOAtm_Train::OnSaving() { panelShown = panel && panel->GetNode().IsActiveSelf(); }

void IOAtm_Train::OnRestored() {
  if (!panel || !panelShown) return;
  // The panel must be active before its printing animation is replayed.
  ListofOptions();
  // A note that was coming out comes out again, once the printer is awake to let it go.
  if (!panel->_ticket) return;
  if (const Ref<Animator> printing = panel->GetNode().Get<Animator>()) {
    printing->Replay("TapAnim");
  } else {
    // With no animator to let the note go, it is released directly.
    panel->ReleaseTicket();
  }
}

void IOAtm_Train::ListofOptions() {
  if (panel) panel->GetNode().SetActive(true);
}

}  // namespace lumo::station
