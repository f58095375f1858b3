/*
 * Places objects on a slide, on seats, on a mat and on a towel line. An `OnHandleInteractee` that
 * accepts makes the object its child and moves it into place; a refusal returns false. What
 * seating changes, `OnChildRemoved` undoes, so the two must be kept in step. The slide works in
 * stages instead: a move to the top, a callback on arrival, then a routine that moves the
 * character frame by frame and lets it go.
 */
#include "islands/monster_house/Furniture.h"

#include "core/entities/RestPoint.h"
#include "core/surfaces/LetFall.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "objects/library/food/IOEatableItem.h"

namespace lumo::islands {

using core::IEntity;
using core::IObject;
using core::LerpFunction;
namespace ID = core::ID;

LUMO_DEFINE(IESlide);
LUMO_DEFINE(IOBench);
LUMO_DEFINE(IOBoatSit);
LUMO_DEFINE(IOMat);
LUMO_DEFINE(IOHoldingRod);

namespace {

constexpr float kToTheTop = 0.1F;  // of the way, each frame
constexpr float kInFront = 1;
constexpr float kStackGap = 0.0001F;

// Two parabolas that meet at 0.5: 0.25 gives 0.125, and 0.75 gives 0.875.
float EaseInOutQuad(float d) { return d < 0.5F ? 2 * d * d : 1 - 2 * (1 - d) * (1 - d); }

// Moves the sitter so that its own rest point, not its origin, lies on the seat's: a rest point at
// y 0 and an offset of 0.4 put it at y -0.4. Depth comes from the seat alone. The collider stays
// off until the seat's `OnChildRemoved` turns it on again.
void Seat(IEntity& seat, IObject& sitter, Vec3 restPoint) {
  sitter.SetParent(&seat);
  sitter.MainCollider().SetEnabled(false);
  const Vec3 rest = core::RestPoint::OffsetOf(sitter);
  sitter.MoveToLocal({restPoint.x - rest.x, restPoint.y - rest.y, restPoint.z});
}

void Trigger(const Ref<Animator>& animator, std::string_view trigger) {
  if (animator) animator->SetTrigger(std::string(trigger));
}

}  // namespace

// ---- The slide

void IESlide::Init() { id = ID::SLIDE; }

bool IESlide::OnHandleInteractee(IObject& interactee) {
  if (!moveFrom || !moveTo) return false;
  interactee.SetParent(this, content);
  LerpFunction toTop = LerpFunction::GetLerpFunction(Ease::linear, kToTheTop);
  // The slide starts only when the move to the top has finished.
  toTop.OnFinish = [this](IObject& character) { CharacterPlaced(&character); };
  interactee.MoveTo(moveFrom->Position(), toTop);
  return true;
}

void IESlide::CharacterPlaced(Ref<IObject> character) {
  // The character may have been given another parent on its way up, and then it must not slide.
  if (character && character->parent == this) Restart(sliding, StartSliding(character));
}

Routine IESlide::StartSliding(Ref<IObject> character) {
  const Vec3 start = character->Position();
  const Vec3 end = moveTo->Position();
  character->ToggleAllColliders(false);
  PlaySound(slideAudio);
  // Takes about 1 / `speed` seconds, so a speed of 2 halves the time; `speed` must be above 0 for
  // the loop to end.
  for (float d = 0; d <= 1; d += kFrameTime * speed) {
    // Checked anew after each wait, as the character may have gone or been picked up in the
    // meantime.
    if (!character || character->IsSelected()) co_return;
    character->GetNode().SetPosition(start + (end - start) * std::clamp(EaseInOutQuad(d), 0.0F, 1.0F));
    co_await NextFrame();
  }
  if (!character) co_return;
  // The last step of the loop can fall short of 1, so the end is set exactly. Colliders come back
  // before the character is let loose.
  character->GetNode().SetPosition(end);
  character->ToggleAllColliders(true);
  OnSlideEnded(*character);
}

void IESlide::OnSlideEnded(IObject& character) { core::LetLoose(character); }

// ---- Seats

void IOBench::Init() {
  id = ID::CHAIR;
  onReleaseFilter.AddInteractors({ID::GROUND, ID::WALL, ID::BOUNDARIES, ID::GAP});
  animator = Get<Animator>();
}

bool IOBench::OnHandleInteractee(IObject& interactee) {
  if (child || (characterOnly && interactee.id != ID::CHARACTER)) return false;
  child = interactee;
  Seat(*this, interactee, restPoint);
  interactee.GetNode().SetLocalRotation(kNoRotation);
  Trigger(animator, "chair occupied");
  return true;
}

bool IOBench::OnObstructInteractee(IObject& interactee) {
  // What hangs lower than the bench is not handled here. Anything else drops to the level of the
  // bench's foot, at a z one less than the bench's.
  if (interactee.Bottom() < Bottom()) return false;
  interactee.DropTo(Bottom(), Position().z - kInFront);
  return true;
}

void IOBench::OnChildRemoved(IEntity& removed) {
  removed.MainCollider().SetEnabled(true);
  // Only the sitter frees the seat; another child leaving does not.
  if (child.Get() == &removed) child = nullptr;
  Trigger(animator, "idle");
  removed.GetNode().SetRotation(kNoRotation);
}

void IOBoatSit::Init() {
  id = ID::CHAIR;
  onReleaseFilter.AddInteractors({ID::GROUND, ID::WALL, ID::BOUNDARIES, ID::GAP});
  animator = Get<Animator>();
}

bool IOBoatSit::OnHandleInteractee(IObject& interactee) {
  if (child || interactee.id != ID::CHARACTER) {
    // A refused object is sent to the exit, yet the answer is still false, as the seat has not
    // taken it. Without an exit it is left where it is.
    if (OnExitHere) interactee.MoveTo(OnExitHere->Position(), LerpFunction::GetLerpFunction(Ease::linear, kToTheTop));
    return false;
  }
  child = interactee;
  Seat(*this, interactee, restPoint);
  Trigger(animator, "chair occupied");
  return true;
}

Ref<IObject> IOBoatSit::OnPointerDown(Vec2 worldPoint, int pointerId) {
  // A static seat cannot be picked up; any other is handled like an ordinary object.
  return isStatic ? nullptr : IObject::OnPointerDown(worldPoint, pointerId);
}

void IOBoatSit::OnChildRemoved(IEntity& removed) {
  removed.MainCollider().SetEnabled(true);
  if (child.Get() == &removed) child = nullptr;
  Trigger(animator, "idle");
}

// ---- The mat and the towel line

bool IOMat::OnHandleInteractee(IObject& interactee) {
  if (interactee.Bottom() < Bottom()) return false;
  // Chosen before the object is moved, while its bottom still tells whether it came from above the
  // mat's top or from within its height.
  const LerpFunction easing = interactee.Bottom() < Top() ? LerpFunction() : LerpFunction::GetGroundHitFunction();
  interactee.SetParent(this);
  // Laid where its foot was put: by its foot, so that laying it again does not lift it.
  const Vec3 at = GetNode().ToLocal(interactee.PositionAfterSettingBottom(interactee.Bottom() + localY));
  interactee.MoveToLocal({at.x, at.y, localZ}, easing);
  const std::vector<Ref<Node>> laid = GetNode().Children();
  float behind = 0;
  // Goes from the last child back to the first, adding more depth to each: with three children the
  // last moves by 0, the middle one by 0.0001 and the first by 0.0002. Their depths thus stay
  // apart.
  for (auto each = laid.rbegin(); each != laid.rend(); ++each, ++behind) (*each)->Translate({0, 0, behind * kStackGap});
  if (interactee.As<library::IOEatableItem>()) ++itemsCount;
  return true;
}

void IOMat::OnChildRemoved(IEntity& child) {
  // Uses the same test as the count upward, so things that are no food never change the number.
  if (child.As<library::IOEatableItem>()) --itemsCount;
}

void IOHoldingRod::Init() {
  isStatic = true;
  id = ID::HOLDING_ROD;
}

bool IOHoldingRod::OnHandleInteractee(IObject& interactee) {
  if (interactee.id != ID::TOWEL) return false;
  interactee.SetParent(this);
  interactee.SetLocalPosition(WithZ(interactee.LocalPosition(), 0));
  // Sets the towel's lower edge 1.8 below the rod, whatever its height: a rod at y 5 puts it at
  // 3.2. The x stays where the towel was let go.
  const Vec3 hang = interactee.PositionAfterSettingBottom(Position().y - kHangBelow);
  interactee.MoveTo({hang.x, hang.y, Position().z});
  return true;
}

}  // namespace lumo::islands
