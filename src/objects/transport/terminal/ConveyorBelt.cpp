/*
 * A straight belt that carries its riders along by a fixed step each frame while its surface
 * picture slides with them. Things enter through OnHandleInteractee, from a restored record or
 * from what is laid out under the holder, and all pass through AddIObject, which lists them and
 * turns their touch off. BeltMoved then looks for riders past either end, takes them off through
 * RemoveIObject and lets them fall. Init must come first, as it sets the heights that everything
 * else lands on.
 */
#include "objects/transport/terminal/ConveyorBelt.h"

#include <algorithm>
#include <cmath>

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/QuadRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::terminal {

using namespace core;

LUMO_DEFINE(IEMovingConveyorBelt);
LUMO_DEFINE(IOConveyorBelt);

namespace {

constexpr Vec2 kStep{0.05F, 0};         // a frame's run, whatever the frame rate
constexpr float kFallOffMargin = 0.2F;  // beyond either end
constexpr float kRightLanding = 0.3F;   // above the belt's bottom

}  // namespace

void IEMovingConveyorBelt::Init() {
  quad = GetNode().Get<QuadRenderer>();
  if (!quad || !topLeft || !bottomLeft || !bottomRight || !topRight) return;
  // The corners are turned into the quad's own space. Their order matters: Move takes entries 0
  // and 3 as the two ends of the top edge.
  const auto corner = [this](const Ref<Node>& node) { return Vec2(GetNode().ToLocal(node->Position())); };
  quad->vertices = {corner(topLeft), corner(bottomLeft), corner(bottomRight), corner(topRight)};
}

void IEMovingConveyorBelt::Move(float x) {
  if (!quad || !topLeft || !topRight) return;
  // Left minus right, so the width is negative when the left corner has the smaller x. For corners
  // at -2 and 2, a step of 0.05 with one repeat shifts the coordinates by -0.0125, which slides
  // the picture to the right.
  const float width = topLeft->LocalPosition().x - topRight->LocalPosition().x;
  if (width == 0) return;
  // The picture may repeat along the belt: it slides by as many of its repeats as the step is of the width.
  const float repeats = quad->uvs[3].x - quad->uvs[0].x;
  const float shift = x * (repeats == 0 ? 1 : repeats) / width;
  // The same whole number is taken from all corners, which keeps the first within 0 to 1 without
  // changing their spread: 0.005 shifted to -0.0075 becomes 0.9925. Without it the coordinates
  // would grow and lose precision.
  const float wrap = std::floor(quad->uvs[0].x + shift);
  for (Vec2& uv : quad->uvs) uv.x += shift - wrap;
}

void IOConveyorBelt::Init() {
  id = ID::CONVEYOR_BELT;
  beltAnim = GetAnimator();
  minBottom = Bottom();
  if (contents) contents->SetLocalPosition({0, 0, -0.01F});
  movingBelt = GetNode().GetInChildren<IEMovingConveyorBelt>(Search::All);
  // Until here level is a height above the belt's top; from here on it is a world height. Running
  // this twice would add the top twice, and it must come before riders are placed.
  level += Top();
  if (contents) {
    for (const Ref<Node>& node : contents->Children()) {
      if (const Ref<IObject> thing = node->Get<IObject>(); thing && node->IsActive()) AddIObject(*thing);
    }
  }
}

void IOConveyorBelt::SwitchOnFor(const IObject& thing) {
  if (anim && Position().x >= thing.Position().x) anim->SetBool("on", true);
}

void IOConveyorBelt::AddIObject(IObject& thing) {
  SwitchOnFor(thing);
  if (beltAnim) beltAnim->Play("anim1");
  if (lightAnim) lightAnim->Play("anim1");
  // Things that come back with a restored room start to ride silently.
  if (!iSystem->IsRestoring()) PlaySound(sound);
  thing.SetParent(this, contents);
  thing.SetLocalPosition(WithZ(thing.LocalPosition(), 0));
  // What rides cannot be picked up.
  thing.TouchCollider().SetEnabled(false);
  // A thing listed twice would be moved two steps a frame.
  if (std::ranges::find(list, Ref(thing)) == list.end()) list.emplace_back(thing);
}

void IOConveyorBelt::RemoveIObject(IObject& thing) {
  thing.SetParent(nullptr);
  thing.TouchCollider().SetEnabled(true);
  if (list.size() == 1 && list.front() == Ref(thing)) {
    if (anim) {
      anim->SetBool("on", false);
      anim->SetTrigger("off");
    }
    if (beltAnim) beltAnim->Play("anim0");
    iSystem->Audio->Stop();
    if (lightAnim) lightAnim->Play("anim0");
  }
  std::erase(list, Ref(thing));
}

bool IOConveyorBelt::OnHandleInteractee(IObject& interactee) {
  const bool isCharacter = interactee.id == ID::CHARACTER;
  if (handleCharacterOnly && !isCharacter) return false;
  // Chairs, and characters on a belt not meant for them, do not ride: they are set down at the
  // height of the belt's bottom. A belt for characters only has already refused all else.
  if (interactee.id == ID::CHAIR || (isCharacter && !handleCharacterOnly)) return HandleAsTable(interactee);
  SwitchOnFor(interactee);
  AddIObject(interactee);
  // AddIObject has just set the riding depth, so the z read here is the new one and only the
  // height changes.
  interactee.MoveTo(WithZ(interactee.PositionAfterSettingBottom(level), interactee.Position().z),
                    LerpFunction::GetLerpFunction(Ease::linear, 0.1F));
  return true;
}

bool IOConveyorBelt::HandleAsTable(IObject& thing) const {
  // Only a thing let go above the belt's bottom can drop to it; one at or below is refused.
  if (thing.Bottom() <= minBottom) return false;
  thing.MoveTo(thing.PositionAfterSettingBottom(minBottom), LerpFunction::GetLerpFunction(Ease::outBounce, 0.03F));
  return true;
}

void IOConveyorBelt::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) {
  AddIObject(thing);
  // A restored rider is put at riding height at once, with no movement to wait for.
  thing.SetPosition(WithZ(thing.PositionAfterSettingBottom(level), thing.Position().z));
}

void IOConveyorBelt::OnChildRemoved(IEntity& child) {
  // Picked off by another holder: it rides no more.
  std::erase_if(list,
                [&](const Ref<IObject>& rider) { return !rider || rider->GetInstanceID() == child.GetInstanceID(); });
}

void IOConveyorBelt::IUpdate() {
  IObject::IUpdate();
  if (isOn) MoveBelt(kStep);
  // Riders that leave through OnChildRemoved do not touch the animation there, so an empty belt is
  // brought to rest here.
  if (list.empty() && beltAnim) beltAnim->Play("anim0");
}

void IOConveyorBelt::MoveBelt(Vec2 step) {
  if (!contents) return;
  // Each rider moves by itself rather than the holder, which would wander off without end.
  for (const Ref<IObject>& rider : list) {
    // A rider still being lowered onto the belt is not carried until that movement ends.
    if (rider && !rider->moveRoutine) rider->GetNode().Translate(Vec3(step, 0));
  }
  if (movingBelt) movingBelt->Move(step.x);
  BeltMoved();
}

void IOConveyorBelt::BeltMoved() {
  // A copy: letting one fall takes it off the list.
  const std::vector<Ref<IObject>> riders = list;
  for (const Ref<IObject>& rider : riders) {
    // A rider that now belongs to another holder, or no longer exists, is only struck off the
    // list; it must not be dropped from here.
    if (!rider || rider->parent != Ref<IEntity>(*this)) {
      std::erase(list, rider);
      continue;
    }
    // The whole rider has to be clear of the end: on a belt reaching to 2, it falls once its left
    // edge is past 2.2.
    const bool offLeft = rider->Right() < Left() - kFallOffMargin;
    const bool offRight = rider->Left() > Right() + kFallOffMargin;
    if (!offLeft && !offRight) continue;
    // Taken off before the fall starts, so the belt neither carries it on nor finds it past the
    // end again next frame.
    RemoveIObject(*rider);
    const float bottom = offLeft ? level : Bottom() + kRightLanding;
    const float z = Position().z + (offLeft ? -0.1F : 0.1F);
    // Copied so that the callback, which runs when the fall ends, does not depend on the belt
    // still being there.
    const bool scatter = landOnNearBy;
    rider->MoveTo(WithZ(rider->PositionAfterSettingBottom(bottom), z),
                  {.function = Ease::outBounce, .step = 0.05F, .OnFinish = [scatter](IObject& thing) {
                     if (scatter) {
                       LandOnNearBy(thing);
                     } else {
                       thing.OnReleased();
                     }
                   }});
  }
}

// The spread grows with the distance from the last multiple of ten: 27 gives 27 to 30.5, while 30
// gives no spread. A negative start runs the other way, -27 to -30.5, which is why the caller
// sorts the two ends.
Vec2 IOConveyorBelt::ScatterRange(float from) { return {from, from + std::fmod(from, 10.0F) / 2}; }

void IOConveyorBelt::LandOnNearBy(IObject& thing) {
  const Vec3 at = thing.Position();
  const Vec2 xs = ScatterRange(at.x);
  const float x = Random().Range(std::min(xs.x, xs.y), std::max(xs.x, xs.y));
  const float y0 = at.y;
  // The height drifts towards zero by up to a third of the same remainder: from 16 it lands
  // between 14 and 16, from -16 between -16 and -14.
  const float y1 = at.y - std::fmod(at.y, 10.0F) / 3;
  const float y = Random().Range(std::min(y0, y1), std::max(y0, y1));
  // Release is reported only after this second movement, so the thing is handled where it finally
  // lies.
  thing.MoveTo({x, y, at.z},
               {.function = Ease::linear, .step = 0.05F, .OnFinish = [](IObject& landed) { landed.OnReleased(); }});
}

}  // namespace lumo::terminal
