/*
 * Lets a player choose a toy robot by its outline, make it with a tap and set it on a stand. The
 * arrows step the panel's index, and a tap starts a routine that waits, spawns the robot and
 * blinks it. One flag, shared by the tap, the removal and the restoring of a room, keeps the panel
 * from making another robot until the last one is taken off.
 */
#include "objects/care_home/playground_pool/RobotPicker.h"

#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"

namespace lumo::care_home {

using namespace core;

namespace {

constexpr float kMakingTime = 2.2F;  // seconds from the tap to the robot
constexpr float kBlinkTime = 0.2F;   // seconds hidden, and again shown

}  // namespace

LUMO_DEFINE(IORobotSelection);
LUMO_DEFINE(FrontButton);
LUMO_DEFINE(BackButton);
LUMO_DEFINE(IORobot_Stand);

// The panel

void IORobotSelection::Init() {
  robotpresent = false;
  if (!silvet.empty()) ChangingState(i);
  // The counts start again at Init, so each robot can be made once more after it.
  counter.assign(robot.size(), 0);
  sound = SoundManager::GetAudioKey(sound, "");
}

void IORobotSelection::ChangingState(int j) {
  for (const Ref<Node>& outline : silvet) {
    if (outline) outline->SetActive(false);
  }
  if (j >= 0 && j < std::ssize(silvet) && silvet[j]) silvet[j]->SetActive(true);
}

void IORobotSelection::Step(int by) {
  const int outlines = static_cast<int>(silvet.size());
  if (outlines == 0) return;
  // Adding the number of outlines before the second remainder keeps a backward step in range: with
  // 5 outlines, from 0 by -1, it is (-1 + 5) % 5 = 4.
  i = ((i + by) % outlines + outlines) % outlines;
  ChangingState(i);
}

bool IORobotSelection::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  PlaySound(sound);
  // The sound has already played, so a refused tap is still heard. It is refused while a robot is
  // out, where the index has no robot, or when this one was already made.
  if (robotpresent || i >= std::ssize(counter) || counter[i] == 1) return false;
  counter[i] = 1;
  robotpresent = true;
  count = kBlinks;
  if (anim) anim->Play("anim1");
  Start(Fliker());
  return true;
}

// The robot appears 2.2 seconds after the tap, then blinks five times at 0.2 seconds hidden and
// 0.2 shown, which takes 2 seconds more.
Routine IORobotSelection::Fliker() {
  co_await Seconds(kMakingTime);
  if (i >= std::ssize(robot) || !robot[i]) co_return;
  const Vec3 at = position ? position->Position() : Position();
  IObject& made = Spawn(robot[i], at);
  made.GetNode().SetRotation(kNoRotation);
  made.SetParent(this, position);
  instantiatedrobot = made;
  const Ref<IObject> blinking = made;
  // A robot taken off while it blinks stops blinking, and stays in sight.
  for (; count > 0 && blinking && blinking->parent.Get() == this; --count) {
    blinking->GetNode().SetActive(false);
    co_await Seconds(kBlinkTime);
    // The robot may be gone after the wait, so the reference is tested again before its node is
    // used.
    if (!blinking) co_return;
    blinking->GetNode().SetActive(true);
    co_await Seconds(kBlinkTime);
  }
  if (blinking) blinking->GetNode().SetActive(true);
}

void IORobotSelection::OnChildRemoved(IEntity& removed) {
  IObject::OnChildRemoved(removed);
  if (!instantiatedrobot || removed.id != instantiatedrobot->id) return;
  if (anim) anim->Play("anim0");
  instantiatedrobot = nullptr;
  robotpresent = false;
  // It may have been taken in the hidden half of a blink.
  removed.GetNode().SetActive(true);
}

void IORobotSelection::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) {
  // A robot left on the panel is back on it, and the panel waits for it to be taken.
  instantiatedrobot = thing;
  robotpresent = true;
  if (anim) anim->Play("anim1");
}

void IORobotSelection::OnSaving() {
  if (instantiatedrobot && instantiatedrobot->parent.Get() == this) instantiatedrobot->GetNode().SetActive(true);
}

// The arrows

void FrontButton::Init() { sound = SoundManager::GetAudioKey(sound, ""); }

bool FrontButton::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  PlaySound(sound);
  if (panel) panel->Step(Direction());
  return false;
}

// The stands

bool IORobot_Stand::OnHandleInteractee(IObject& interactee) {
  if (slot && !HeldObjects(slot).empty()) return false;
  // The basket decides first, so a thing it refuses is neither moved nor starts the animation.
  if (!IOBasket::OnHandleInteractee(interactee)) return false;
  interactee.SetLocalPosition(Vec3(0));
  if (anim) anim->Play("anim1");
  return true;
}

void IORobot_Stand::OnChildRemoved(IEntity& removed) {
  if (anim) anim->Play("anim0");
  IOBasket::OnChildRemoved(removed);
}

}  // namespace lumo::care_home
