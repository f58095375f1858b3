/*
 * Runs the machines of a bank: a rate board, a note counter, a token printer, a cash dispenser
 * with slots, and a machine whose contents a tap shows or hides. Slow steps wait in After
 * callbacks, some of which a later event calls off. The dispenser and its slots call each other:
 * AtmOntap shows and rearms the slots, a touched slot reports back through InstantiateDisable, and
 * hiding the last one frees the dispenser for another tap. What was hidden goes through JoinHub
 * when it is shown, so that it receives touches.
 */
#include "objects/town_services/bank/CounterMachines.h"

#include <charconv>

#include "core/TransformExtension.h"
#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "engine/ui/Text.h"
#include "objects/library/stacks/IOStack.h"
#include "objects/town_services/ServiceParts.h"

namespace lumo::services {

using namespace core;

LUMO_DEFINE(CurrencyBoard);
LUMO_DEFINE(CashCounting_Machine);
LUMO_DEFINE(TokenGenerator);
LUMO_DEFINE(Limited_instantiation);
LUMO_DEFINE(CashWithdrawel);
LUMO_DEFINE(IOAnimatedATM);

namespace {

constexpr int kSetSize = 5;  // rows, and flags of each set
constexpr int kHighestRate = 98;
constexpr int kLowestRate = 2;

struct Currency {
  const char* code;
  const char* value;
};
constexpr Currency kFirstSet[kSetSize] = {{"IDR", "55"}, {"NZD", "60"}, {"JPY", "80"}, {"THB", "70"}, {"CNY", "47"}};
constexpr Currency kSecondSet[kSetSize] = {{"PESO", "45"}, {"INR", "52"}, {"USD", "64"}, {"CSD", "71"}, {"UK", "36"}};

void SetText(const Ref<Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

constexpr float kCountTime = 2;  // seconds
constexpr float kResetTime = 2;
constexpr int kLowestCount = 80;
constexpr int kHighestCount = 99;
constexpr const char* kIdleText = ".....";

}  // namespace

void CurrencyBoard::Init() {
  a.assign(Rows(), 0);
  tap = 0;
  ShowSet(0);
  tapSound = SoundManager::GetAudioKey(tapSound, "Bank scene_currency board");
}

// Capped at the length of the currency sets, so a row can index them unchecked. The arrow and
// value lists may be shorter and are tested where they are used.
int CurrencyBoard::Rows() const { return std::min<int>(std::ssize(countrys), kSetSize); }

// Reads the rate back from the text on the board, or from the first set where there is none. Text
// without leading digits leaves 0, which the clamp lifts to 3. The clamp to 3 and 98 keeps the
// bounds of both draws in order: at 3 the lower one runs from 2 to 2, at 98 the higher one from 98
// to 98.
int CurrencyBoard::BaseValue(int row) const {
  const Ref<Text>& shown = row < std::ssize(currentvalue) ? currentvalue[row] : nullptr;
  const std::string& digits = shown ? shown->text : kFirstSet[row].value;
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return std::clamp(value, kLowestRate + 1, kHighestRate);
}

void CurrencyBoard::ShowSet(int set) {
  const Currency* currencies = set == 0 ? kFirstSet : kSecondSet;
  for (int row = 0; row < Rows(); ++row) {
    SetText(countrys[row], currencies[row].code);
    if (row < std::ssize(currentvalue)) SetText(currentvalue[row], currencies[row].value);
  }
  // Flags 0 to 4 go with the first set and later ones with the second. For set 1, flag 2 compares
  // true with false and is hidden, while flag 5 compares false with false and is shown.
  for (int flag = 0; flag < std::ssize(countryflag); ++flag) Show(countryflag[flag], (flag < kSetSize) == (set == 0));
  // Comes last, because BaseValue reads the rates just written; drawn earlier, the new values
  // would be reckoned from the old set.
  Selectarrow();
}

void CurrencyBoard::Selectarrow() {
  for (const Ref<Node>& arrow : uparrow) Show(arrow, false);
  for (const Ref<Node>& arrow : downarrow) Show(arrow, false);
  a.resize(Rows());
  // The upper bound is left out, so a row gets 0 for rising or 1 for falling.
  for (int& heading : a) heading = Random().Range(0, 2);
  SetArrow();
}

void CurrencyBoard::SetArrow() {
  for (int row = 0; row < std::ssize(a); ++row) {
    const bool rising = a[row] == 0;
    const std::vector<Ref<Node>>& arrows = rising ? uparrow : downarrow;
    if (row < std::ssize(arrows)) Show(arrows[row], true);
    if (rising) {
      SetHigherVariablevalue(row);
    } else {
      SetLowerVariablevalue(row);
    }
  }
}

void CurrencyBoard::SetHigherVariablevalue(int row) {
  if (row < std::ssize(variablevalue))
    SetText(variablevalue[row], std::to_string(Random().Range(BaseValue(row), kHighestRate)));
}

void CurrencyBoard::SetLowerVariablevalue(int row) {
  if (row < std::ssize(variablevalue))
    SetText(variablevalue[row], std::to_string(Random().Range(kLowestRate, BaseValue(row) - 1)));
}

bool CurrencyBoard::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  tap = tap == 0 ? 1 : 0;
  ShowSet(tap);
  if (const Ref<Animator> animator = Get<Animator>()) animator->Replay("anim1");
  if (tapSound) PlaySound(tapSound);
  return true;
}

void CashCounting_Machine::Init() {
  IOSimple::Init();
  id = ID::COUNTING_MACHINE;
  anim = Get<Animator>();
  countingSound = SoundManager::GetAudioKey(countingSound, "Bank scene_cash counting maching");
  // With a bundle already in place, the count on display must stay.
  if (!child) NormalText();
}

bool CashCounting_Machine::OnHandleInteractee(IObject& interactee) {
  // One bundle at a time: a second one would hide the first for good.
  const Ref<library::IOStack> bundle = interactee.As<library::IOStack>();
  if (child || interactee.id != ID::STACKOBJECT || !bundle ||
      bundle->stackCategory != library::StackObjects::NoteBudles) {
    return false;
  }
  bundle->SetParent(this);
  if (pos) bundle->SetPosition(pos->Position());
  bundle->GetNode().SetActive(false);
  child = bundle;
  // Calls off the reset still due from the bundle taken last. If saving cut this count short, that
  // reset would put the idle text over the new number.
  resetting.Stop();
  if (anim) anim->Play("anim1");
  if (countingSound) PlaySound(countingSound);
  NoteCounting();
  return true;
}

void CashCounting_Machine::NoteCounting() {
  counting.Stop();
  counting = After(kCountTime, [this] {
    if (iSystem && iSystem->Audio) iSystem->Audio->Stop();
    ShowCount();
  });
}

// Reached from the timer, from OnSaving and from OnSlotRestored. It stops the timer itself, or a
// count ended early would be drawn a second time. The number lies between 80 and 99, and the
// bundle hidden for the counting comes back into view.
void CashCounting_Machine::ShowCount() {
  counting.Stop();
  SetText(text, std::to_string(Random().Range(kLowestCount, kHighestCount + 1)));
  if (child) child->GetNode().SetActive(true);
}

void CashCounting_Machine::NormalText() { SetText(text, kIdleText); }

void CashCounting_Machine::OnChildRemoved(IEntity& removed) {
  if (!child || &removed != child.Get()) return;
  child = nullptr;
  counting.Stop();
  if (anim) anim->Play("anim0");
  resetting.Stop();
  // The last count stays readable for two seconds after the bundle has gone.
  resetting = After(kResetTime, [this] { NormalText(); });
}

// A bundle still hidden while it is counted would not be kept: the count ends at once.
void CashCounting_Machine::OnSaving() {
  if (counting && child) ShowCount();
}

// A restored bundle is put in its place with a freshly drawn count at once, without animation,
// sound or waiting. A second one is left as it is.
void CashCounting_Machine::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) {
  const Ref<library::IOStack> bundle = thing.As<library::IOStack>();
  if (!bundle || child) return;
  child = bundle;
  if (pos) bundle->SetPosition(pos->Position());
  ShowCount();
}

void TokenGenerator::Init() {
  i = -1;
  tokennumber = 0;
  IOPrinter::Init();
}

bool TokenGenerator::OnTap(Vec2 worldPoint, int pointerId) {
  const int count = static_cast<int>(bottles.size());
  // While the holder still has something in it, the tap is answered but no number is used up.
  if ((bottleParent && !HeldObjects(bottleParent).empty()) || tokennumber >= count) return true;
  // Read before the number goes up: with three bottles, the first tap takes bottle 0 and shows 1,
  // the second takes bottle 1 and shows 2, and the third shows dots.
  const Ref<core::IOSimple> shown = bottles[tokennumber].Get();
  sprite = shown ? shown->Get<SpriteRenderer>() : nullptr;
  if (token && sprite) token->sprite = sprite->sprite;
  ++i;
  ++tokennumber;
  if (tokennumber < count) {
    SetText(mytext, std::to_string(tokennumber));
    return IOPrinter::OnTap(worldPoint, pointerId);
  }
  SetText(mytext, "....");
  return true;
}

Ref<IObject> Limited_instantiation::OnPointerDown(Vec2 worldPoint, int pointerId) {
  if (dispensed) return nullptr;
  // Bars further touches until AtmOntap clears it. The report to the machine hides this slot only
  // after a delay, so it is still active while the base class handles the touch.
  dispensed = true;
  if (atm) atm->InstantiateDisable(*this);
  return IOInstantiate::OnPointerDown(worldPoint, pointerId);
}

void CashWithdrawel::Init() {
  IOSimpleTap::Init();
  number = 0;
  for (const Ref<Limited_instantiation>& slot : instantiate_objects) {
    if (!slot) continue;
    // A slot without a machine would report to nobody, stay in view and so keep number at 1 for
    // good.
    if (!slot->atm) slot->atm = this;
    slot->GetNode().SetActive(false);
  }
  animat = GetNode().Get<Animator>();
  atmSound = SoundManager::GetAudioKey(atmSound, "");
}

bool CashWithdrawel::OnTap(Vec2 worldPoint, int pointerId) {
  // number stays 1 from the tap until the last slot is hidden; taps in between are answered and
  // dropped.
  if (number != 0) return true;
  number = 1;
  if (animat) animat->Play("anim1");
  if (atmSound) PlaySound(atmSound);
  cor = After(kCountTime, [this] { AtmOntap(); });
  return IOSimpleTap::OnTap(worldPoint, pointerId);
}

void CashWithdrawel::AtmOntap() {
  PlayAll("anim1");
  for (const Ref<Limited_instantiation>& slot : instantiate_objects) {
    if (!slot) continue;
    slot->GetNode().SetActive(true);
    // Without this, a slot used in one round would refuse its touch in the next.
    slot->dispensed = false;
    JoinHub(slot->GetNode(), iSystem);
  }
}

void CashWithdrawel::InstantiateDisable(Limited_instantiation& obj) {
  // The machine waits, and not the slot, which hides itself.
  After(0.2F, [this, slot = Ref<Limited_instantiation>(&obj)] {
    const auto found = std::ranges::find(instantiate_objects, slot);
    if (slot) slot->GetNode().SetActive(false);
    if (found != instantiate_objects.end()) {
      // Slots and animators are paired by position: slot 2 sends animators[2] back to "anim0", and
      // a slot past the end of that list has none to send.
      const auto index = found - instantiate_objects.begin();
      if (index < std::ssize(animators) && animators[index]) animators[index]->Play("anim0");
    }
    const bool anyShown = std::ranges::any_of(instantiate_objects, [](const Ref<Limited_instantiation>& other) {
      return other && other->GetNode().IsActiveSelf();
    });
    // The slot itself is hidden by now. With three slots, the first two takings end here and the
    // third goes on to reset the machine.
    if (anyShown) return;
    cor = {};
    if (animat) animat->Play("anim0");
    PlayAll("anim0");
    number = 0;
  });
}

void CashWithdrawel::PlayAll(std::string_view state) const {
  for (const Ref<Animator>& animator : animators) {
    if (animator) animator->Play(state);
  }
}

void IOAnimatedATM::Init() {
  if (!anim) anim = Get<Animator>();
  pickSound = SoundManager::GetAudioKey(pickSound, "");
  tapnumber = 0;
  // Matches tapnumber 0, so that the first tap finds the contents hidden and shows them.
  ShowInside(false);
}

bool IOAnimatedATM::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (tapnumber == 0) {
    if (pickSound) PlaySound(pickSound);
    if (anim) anim->Play("anim1");
    tapnumber = 1;
    ShowInside(true);
    return true;
  }
  if (tapnumber == 1) {
    if (anim) anim->Play("anim0");
    ShowInside(false);
    tapnumber = 0;
    return true;
  }
  return false;
}

// Only what is still in it: what the child took is the child's, wherever it lies.
void IOAnimatedATM::ShowInside(bool shown) {
  // Empty references go as well, which lets the loop below use each entry unchecked.
  std::erase_if(instantiate_objects, [this](const Ref<Node>& thing) { return !thing || !thing->IsWithin(GetNode()); });
  for (const Ref<Node>& thing : instantiate_objects) {
    thing->SetActive(shown);
    if (shown) JoinHub(*thing, iSystem);
  }
}

void IOAnimatedATM::OnChildRemoved(IEntity& removed) {
  // Matched by node, since the list holds nodes while the call brings an entity.
  std::erase_if(instantiate_objects,
                [&](const Ref<Node>& thing) { return !thing || thing.Get() == &removed.GetNode(); });
}

Json IOAnimatedATM::ToJSON() {
  Json record = IObject::ToJSON();
  // The base may give no record of its own; the contents still need one to be written into.
  if (record.IsNull()) record = Json::Object({{"name", Name()}});
  Json children = Json::Array();
  for (const Ref<Node>& thing : instantiate_objects) {
    const Ref<IObject> object = thing ? thing->Get<IObject>() : nullptr;
    // Walking the list reaches hidden contents too. An entry is written if it is still inside, not
    // about to be destroyed, made from a template and kept by the room.
    if (!object || !thing->IsWithin(GetNode()) || thing->IsDoomed() || object->templateGuid.empty() ||
        object->Keeper() != SavedBy::Room) {
      continue;
    }
    if (Json each = object->Record(); !each.IsNull()) children.Add(std::move(each));
  }
  // Written even when empty: FromJSON takes an empty array to mean that everything was taken out,
  // and a missing one to mean that the built contents stay.
  record.Set("children", children);
  return record;
}

void IOAnimatedATM::FromJSON(const Json& record) {
  const Json& children = record["children"];
  if (!children.IsArray()) return;
  // The record says all that is still in it: what the template was built with gives way.
  for (const Ref<Node>& thing : instantiate_objects) {
    // A thing that has left the machine is not destroyed, merely dropped from the list.
    if (thing && thing->IsWithin(GetNode())) thing->Destroy();
  }
  instantiate_objects.clear();
  for (const Json& each : children.Items()) {
    const Ref<IObject> restored = RestoreChild(each);
    if (!restored) continue;
    instantiate_objects.push_back(&restored->GetNode());
  }
  // Brings the restored things into line with the present state: at tapnumber 0 they are hidden at
  // once.
  ShowInside(tapnumber == 1);
}

}  // namespace lumo::services
