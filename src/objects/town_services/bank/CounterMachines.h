#pragma once

#include <string>
#include <vector>

#include "core/entities/IOSimple.h"
#include "core/entities/IOSimpleTap.h"
#include "engine/audio/Sound.h"
#include "objects/library/spawners/BottleGenerator.h"
#include "objects/library/spawners/IOInstantiate.h"

namespace lumo {
class Animator;
class SpriteRenderer;
class Text;
}  // namespace lumo

namespace lumo::services {

/// The exchange-rate board over the counter. Each row shows a currency, its rate and where it is heading; a tap flips
/// the board to the other five currencies and draws new arrows.
class CurrencyBoard : public core::IObject {
  LUMO_COMPONENT(CurrencyBoard, IObject, countrys, currentvalue, variablevalue, uparrow, downarrow, countryflag,
                 tapSound)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// Every row rises or falls anew, at even odds.
  void Selectarrow();
  void SetArrow();
  void SetHigherVariablevalue(int row);
  void SetLowerVariablevalue(int row);

  std::vector<Ref<Text>> countrys;       // the code of each row
  std::vector<Ref<Text>> currentvalue;   // its base rate
  std::vector<Ref<Text>> variablevalue;  // its rate now
  std::vector<Ref<Node>> uparrow;
  std::vector<Ref<Node>> downarrow;
  std::vector<Ref<Node>> countryflag;  // the first set's five, then the second's
  Sound tapSound;

  std::vector<int> a;  // of each row: 0 rising, 1 falling
  int tap = 0;         // the set shown

 private:
  int Rows() const;
  int BaseValue(int row) const;
  void ShowSet(int set);
};

/// Counts a bundle of notes laid in it, and shows the count until the bundle is taken out. It holds one at a time.
class CashCounting_Machine : public core::IOSimple {
  LUMO_COMPONENT(CashCounting_Machine, IOSimple, text, pos, countingSound, holds(GetNode, "children"))

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& removed) override;
  void OnSlotRestored(const SlotInfo& slot, IObject& thing) override;
  void OnSaving() override;

  Ref<Text> text;  // the count; "....." when idle
  Ref<Node> pos;   // where the bundle lies
  Sound countingSound;
  Ref<IObject> child;  // the bundle in it

 private:
  void NoteCounting();
  void ShowCount();
  void NormalText();

  Ref<Animator> anim;
  RoutineHandle counting;
  RoutineHandle resetting;
};

/// The queue-number machine. Each tap shows the next number and hands out its ticket, one at a time: a ticket left
/// in the tray must be taken first. The numbers start again at each visit.
class TokenGenerator : public library::IOPrinter {
  LUMO_COMPONENT(TokenGenerator, IOPrinter, mytext, token)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  int tokennumber = 0;  // the last number given
  Ref<Text> mytext;
  Ref<SpriteRenderer> token;   // the display's ticket
  Ref<SpriteRenderer> sprite;  // the ticket whose picture it shows
};

class CashWithdrawel;

/// One note slot of the cash machine: shown while the machine is open, it gives one thing and goes.
class Limited_instantiation : public library::IOInstantiate {
  LUMO_COMPONENT(Limited_instantiation, IOInstantiate, atm)

 public:
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;

  Ref<CashWithdrawel> atm;
  bool dispensed = false;
};

/// The cash machine. A tap opens its slots two seconds later; each gives one thing, and it shuts once all are empty.
class CashWithdrawel : public core::IOSimpleTap {
  LUMO_COMPONENT(CashWithdrawel, IOSimpleTap, instantiate_objects, animators, atmSound)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// That slot has given its thing: it goes, and the machine shuts after the last.
  void InstantiateDisable(Limited_instantiation& obj);

  std::vector<Ref<Limited_instantiation>> instantiate_objects;
  std::vector<Ref<Animator>> animators;  // one for each slot
  Sound atmSound;
  int number = 0;  // 0 shut, 1 open

 private:
  void AtmOntap();
  void PlayAll(std::string_view state) const;

  Ref<Animator> animat;
  RoutineHandle cor;
};

/// A cash machine in the wall whose shutter each tap lifts or lowers. Open, it shows what waits behind the shutter,
/// which the child may take; shut, it hides what is still in it. It keeps what is still in it, shown or not.
class IOAnimatedATM : public core::IObject {
  LUMO_COMPONENT(IOAnimatedATM, IObject, anim, instantiate_objects, pickSound)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void OnChildRemoved(IEntity& removed) override;

  // What waits behind the shut shutter is hidden, so it is written here rather than declared.
  Json ToJSON() override;
  void FromJSON(const Json& record) override;

  Ref<Animator> anim;
  std::vector<Ref<Node>> instantiate_objects;  // shown while open, as long as they are still in it
  Sound pickSound;
  int tapnumber = 0;  // 0 shut, 1 open

 private:
  void ShowInside(bool shown);
};

}  // namespace lumo::services
