/*
 * Runs timed changes of size and opacity on a character as routines. The scaling calls all end in
 * ScaleAnyTransform, which keeps one routine handle per node, so a new change to a part takes the
 * place of the one under way there while other parts carry on. Fading has a single handle of its
 * own. Init must come before the calls that reach through characterBehaviour.
 */
#include "characters/CharacterWeirdBehaviour.h"

#include "characters/CharacterBehaviour.h"
#include "characters/wear/IOPlasterBandage.h"
#include "engine/scene/Define.h"

namespace lumo::characters {
namespace {

constexpr float kScaleTime = 1;  // seconds

}  // namespace

LUMO_DEFINE(CharacterWeirdBehaviour);

void CharacterWeirdBehaviour::Init(CharacterBehaviour& character) { characterBehaviour = character; }

void CharacterWeirdBehaviour::ScaleHead(float x, float y, float backToNormalTime) {
  ScaleAnyTransform(characterBehaviour->headTransform, x, y, backToNormalTime);
}

void CharacterWeirdBehaviour::ScaleMouth(float x, float y, float backToNormalTime) {
  ScaleAnyTransform(characterBehaviour->mouthTransform, x, y, backToNormalTime);
}

void CharacterWeirdBehaviour::ScaleEntireCharacter(float x, float y, float backToNormalTime) {
  ScaleAnyTransform(characterBehaviour->GetNode(), x, y, backToNormalTime);
}

void CharacterWeirdBehaviour::ScaleHands(const Ref<Node>& left, const Ref<Node>& right, float x, float y,
                                         float backToNormalTime) {
  ScaleAnyTransform(left, x, y, backToNormalTime);
  ScaleAnyTransform(right, x, y, backToNormalTime);
}

void CharacterWeirdBehaviour::ScaleLegs(const Ref<Node>& left, const Ref<Node>& right, float x, float y,
                                        float backToNormalTime) {
  ScaleHands(left, right, x, y, backToNormalTime);
}

void CharacterWeirdBehaviour::ScaleAnyTransform(const Ref<Node>& part, float x, float y, float backToNormalTime) {
  if (!part) return;
  auto slot = std::ranges::find_if(scaleRoutines, [&](const auto& each) { return each.first == part; });
  // A node gets its entry on first use and keeps it. The result of emplace is taken over because
  // growing the vector invalidates older iterators.
  if (slot == scaleRoutines.end()) slot = scaleRoutines.emplace(slot, part, RoutineHandle());
  Restart(slot->second, ScaleTransform(part, {x, y}, backToNormalTime));
}

// The node is taken by value because the routine outlives the call that started it. With a size of
// 2 and a backToNormalTime of 3, the part grows for 1 second, stays for 3 and shrinks for 1.
Routine CharacterWeirdBehaviour::ScaleTransform(Ref<Node> part, Vec2 size, float backToNormalTime) {
  // Read when the routine starts, so a change that interrupts another goes on from the size
  // reached.
  const Vec3 from = part->LocalScale();
  co_await Over(kScaleTime, [=](float t) { part->SetLocalScale(Lerp(from, Vec3(size, 0), t)); });
  if (backToNormalTime <= 0) co_return;
  co_await Seconds(backToNormalTime);
  // Goes to 1, whatever the size was before. The 0 ends the recursion after this step.
  co_await ScaleTransform(part, Vec2(1), 0);
}

void CharacterWeirdBehaviour::TransparentCharacter(float alphaValue, float backToNormalTime) {
  Restart(alphaRoutine, ChangeAlpha(alphaValue, backToNormalTime));
}

Routine CharacterWeirdBehaviour::ChangeAlpha(float alphaValue, float backToNormalTime) {
  co_await characterBehaviour->FadeUpTo(alphaValue);
  // Comes after each fade, the one back to full opacity included. Plasters without a wearer are
  // left alone.
  for (const auto& plaster : characterBehaviour->GetNode().GetAllInChildren<IOPlasterBandage>()) {
    if (plaster->Wearer()) plaster->HideOwnSprite();
  }
  if (backToNormalTime <= 0) co_return;
  co_await Seconds(backToNormalTime);
  co_await ChangeAlpha(1, 0);
}

}  // namespace lumo::characters
