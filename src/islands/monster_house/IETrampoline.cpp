#include "islands/monster_house/IETrampoline.h"

#include "characters/CharacterBehaviour.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::islands {

using namespace core;

namespace {

constexpr float kLanding = 0.25F;  // above the mat: low enough to count as touching it
constexpr float kJumpTime = 1;     // seconds up, and as many down

// Where a saved jumper is let go again: this far above the mat.
constexpr float kLowestRelaunch = 0.25F;
constexpr float kHighestRelaunch = 1;

/// Runs from 1 down to 0 and back, over two seconds.
float PingPong(float time) {
  const float phase = std::fmod(time / kJumpTime, 2.0F);
  return phase <= 1 ? phase : 2 - phase;
}

}  // namespace

LUMO_DEFINE(IETrampoline);

void IETrampoline::Init() { id = ID::TRAMPOLINE; }

bool IETrampoline::OnHandleInteractee(IObject& interactee) {
  if (characterOnly && interactee.id != ID::CHARACTER) return false;
  if (interactee.Bottom() < Bottom() || std::ssize(jumpers) >= kMostJumpers) return false;
  interactee.SetParent(this);
  interactee.moveRoutine.Stop();
  // Let go above the mat, it would jump in the air: its lowest point is the mat.
  const Vec3 rest = GetNode().ToLocal(interactee.Position() - Vec3(0, interactee.Bottom() - Bottom(), 0));
  jumpers.emplace_back(interactee);
  jumps.push_back(Start(Jump(interactee, rest)));
  return true;
}

Routine IETrampoline::Jump(Ref<IObject> jumper, Vec3 rest) {
  bool landing = true;
  for (float time = 0;; time += kFrameTime) {
    if (!jumper) co_return;
    const float fall = PingPong(time + kJumpTime);
    const float height = jumpHeight * (1 - fall * fall);
    jumper->GetNode().SetLocalPosition(rest + Vec3(0, height, 0));
    // Up again, it will land again: the effects are due once more.
    if (height > kLanding) landing = true;
    if (height < kLanding && landing) {
      landing = false;
      const Ref<characters::CharacterBehaviour> person = jumper.As<characters::CharacterBehaviour>();
      if (person && person->animator && person->animator->HasState("JumpingAtPlace")) {
        person->animator->PlayAt("JumpingAtPlace", 0);
      }
      const Ref<Animator> animator = Get<Animator>();
      if (animator && animator->HasState(kJumpState)) animator->PlayAt(kJumpState, 0);
      if (audioSource) audioSource->Play();
    }
    co_await NextFrame();
  }
}

void IETrampoline::OnChildRemoved(IEntity& child) {
  const auto found = std::ranges::find(jumpers, &child, [](const Ref<IObject>& jumper) { return jumper.Get(); });
  if (found == jumpers.end()) return;
  const auto index = found - jumpers.begin();
  jumps[index].Stop();
  jumps.erase(jumps.begin() + index);
  jumpers.erase(found);
}

Json IETrampoline::ToJSON() {
  Json record = IObject::ToJSON();
  Json children = Json::Array();
  for (const Ref<IObject>& jumper : jumpers) {
    if (!jumper || jumper->parent != this || jumper->id == ID::CHARACTER) continue;
    Json child = SaveChild(jumper);
    if (child.IsNull()) continue;
    const float above = Random().Range(kLowestRelaunch, kHighestRelaunch);
    const Vec3 at = jumper->Position();
    children.Add(child.Set("pos", Json(Vec3(at.x, Position().y + above, at.z))));
  }
  return record.Set("name", Name()).Set("children", children);
}

void IETrampoline::FromJSON(const Json& record) {
  for (const Json& jumper : record["children"].Items()) RetakeChild(jumper);
}

}  // namespace lumo::islands
