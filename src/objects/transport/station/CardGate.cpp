/*
 * Opens a gate for ten seconds when a card or ticket has been held over its reader for a second.
 * Hover events note the scanner in cardObj, IUpdate passes the hover state on together with a way
 * to start CardHover, and CardHover reports to the scanner through StateChanged. The scanner then
 * runs the countdown in updateStates, while GuardSlots makes the slots touchable or not according
 * to states.
 */
#include "objects/transport/station/CardGate.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "engine/ui/Text.h"

namespace lumo::station {

using namespace core;

LUMO_DEFINE(CardScanner);
LUMO_DEFINE(Card);
LUMO_DEFINE(Train_Ticket);

namespace {

constexpr float kReadTime = 1;  // seconds over the reader
constexpr int kOpenSeconds = 10;
constexpr float kGuardLag = 1;  // seconds

void SetShown(const std::vector<Ref<Node>>& nodes, int index, bool shown) {
  if (index < std::ssize(nodes) && nodes[index]) nodes[index]->SetActive(shown);
}

}  // namespace

void CardScanner::Init() {
  id = ID::CARDSCANEER;
  isStatic = true;
  onReleaseFilter.Reset();
  animator = GetAnimator();
  animator->Play("anim2");
  if (count) count->SetText("");
}

void CardScanner::IUpdate() {
  GuardSlots();
  IObject::IUpdate();
}

void CardScanner::GuardSlots() {
  // The slots follow the gate a second late; what is put there meanwhile follows too.
  const float now = GameTime();
  // A negative seenSince means that no state has been noted yet, so the first call starts the wait
  // as well.
  if (seenSince < 0 || states != seen) {
    seen = states;
    seenSince = now;
  }
  if (now - seenSince < kGuardLag) return;
  // Past the wait this runs at each update, not just once, so a thing put into a slot later gets
  // the same setting as the rest.
  const bool touchable = seen == 1;
  for (const Ref<Node>& slot : slots) {
    if (!slot) continue;
    if (const Ref<Collider> own = slot->Get<Collider>()) own->SetEnabled(touchable);
    for (const Ref<IObject>& thing : slot->GetAllInChildren<IObject>(Search::All)) thing->ToggleAllColliders(touchable);
  }
}

void CardScanner::StateChanged(int state) {
  PlaySound(cardscanningsound);
  // A second read neither restarts nor lengthens the countdown, though its sound has played.
  // counting stays true through the closing second too, so a read in that second does not open the
  // gate either.
  if (state == 1 && counting) return;
  Start(updateStates());
}

Routine CardScanner::updateStates() {
  counting = true;
  states = 1;
  animator->Play("anim1");
  if (!indicators.empty()) {
    SetShown(indicators, 0, false);
    SetShown(indicators, 1, true);
  }
  // The number drops before it is shown, so the display goes from 9 to 0, each for a second, and
  // the gate stays open for ten.
  for (int left = kOpenSeconds; left > 0;) {
    --left;
    if (count) count->SetText(std::to_string(left));
    co_await Seconds(1);
  }
  states = 0;
  animator->Play("anim0");
  if (count) count->SetText("");
  if (!indicators.empty()) {
    SetShown(indicators, 1, false);
    SetShown(indicators, 0, true);
  }
  co_await Seconds(1);
  PlaySound(door_sound);
  animator->Play("anim2");
  counting = false;
}

void Card::Init() {
  IOSimple::Init();
  id = ID::CARD;
  onReleaseFilter.AddInteractors({ID::CARDSCANEER});
}

void Card::IUpdate() {
  hover.Step(IsSelected(), static_cast<bool>(cardObj), [this] { return Start(CardHover()); });
  IOSimple::IUpdate();
}

Routine Card::CardHover() {
  co_await Seconds(kReadTime);
  // Checked after the wait, because the reference may have changed during that second.
  if (cardObj) cardObj->StateChanged(1);
}

bool Card::OnHoverEnter(IEntity& interactor) {
  hover.isHovering = interactor.id == ID::CARDSCANEER;
  if (!hover.isHovering) return false;
  cardObj = interactor.GetNode().Get<CardScanner>();
  return true;
}

bool Card::OnHover(IEntity& interactor) {
  if (interactor.id != ID::CARDSCANEER) return false;
  // OnHoverEnter clears the flag when the card meets something else; this raises it again while
  // the card is still over the reader.
  hover.isHovering = true;
  return true;
}

void Card::OnHoverExit(IEntity& interactor) {
  hover.isHovering = false;
  IOSimple::OnHoverExit(interactor);
}

Ref<IObject> Card::OnPointerUp(Vec2 worldPoint, int pointerId) {
  hover.isHovering = false;
  return IOSimple::OnPointerUp(worldPoint, pointerId);
}

void Train_Ticket::Init() {
  IOFoodTicket::Init();
  onReleaseFilter.AddInteractors({ID::CARDSCANEER});
}

void Train_Ticket::IUpdate() {
  hover.Step(IsSelected(), static_cast<bool>(cardObj), [this] { return Start(CardHover()); });
  IOFoodTicket::IUpdate();
}

Routine Train_Ticket::CardHover() {
  co_await Seconds(kReadTime);
  if (!cardObj) co_return;
  // Set whether or not the gate is already counting, so a ticket read at an open gate is used up
  // too.
  read = true;
  cardObj->StateChanged(1);
}

bool Train_Ticket::OnHoverEnter(IEntity& interactor) {
  hover.isHovering = interactor.id == ID::CARDSCANEER;
  if (!hover.isHovering) return false;
  cardObj = interactor.GetNode().Get<CardScanner>();
  // Each new approach needs its own full read before the ticket can be taken.
  read = false;
  return true;
}

bool Train_Ticket::OnHover(IEntity& interactor) {
  if (interactor.id != ID::CARDSCANEER) return false;
  hover.isHovering = true;
  return true;
}

void Train_Ticket::OnHoverExit(IEntity& interactor) {
  // The gate keeps a ticket that it has read as it is drawn away; one drawn away too soon stays the child's.
  if (hover.isHovering && read) GetNode().Destroy();
  hover.isHovering = false;
  IOFoodTicket::OnHoverExit(interactor);
}

Ref<IObject> Train_Ticket::OnPointerUp(Vec2 worldPoint, int pointerId) {
  // With the flag down, a hover exit leaves the ticket whole, even one that has been read.
  hover.isHovering = false;
  return IOFoodTicket::OnPointerUp(worldPoint, pointerId);
}

}  // namespace lumo::station
