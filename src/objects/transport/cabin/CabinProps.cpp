/*
 * Runs three cabin props: a towel with a folded and an unfolded picture, a screen with states, and
 * a field of stars. The towel measures both pictures once in Init; later changes go through Show,
 * which keeps picture, main collider and touch collider in step. The stars are a pool built in
 * OnCreate: OnUpdate moves one at a time to a new place, while a separate routine fades the alpha
 * they share.
 */
#include "objects/transport/cabin/CabinProps.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "engine/system/Random.h"

namespace lumo::cabin {

using namespace core;

LUMO_DEFINE(IOTowel);
LUMO_DEFINE(IOTV);
LUMO_DEFINE(Stars);

namespace {

constexpr float kFadeRate = 0.5F;  // of full brightness a second

/// The box that a picture's own collider gives, else the picture itself, in its holder's space.
void ShapeOf(const Ref<Node>& part, const Node& holder, Vec2& size, Vec2& offset) {
  // With no part, or one that has neither collider nor sprite, size and offset keep the caller's
  // values: for the towel, 1 and 0.
  if (!part) return;
  Rect box{};
  if (const Ref<Collider> collider = part->Get<Collider>()) {
    box = collider->Bounds();
  } else if (const Ref<SpriteRenderer> sprite = part->Get<SpriteRenderer>()) {
    box = sprite->Bounds();
  } else {
    return;
  }
  size = box.Size();
  offset = Vec2(holder.ToLocal(Vec3(box.Center(), holder.Position().z)));
}

}  // namespace

// The towel

void IOTowel::Init() {
  IOSimple::Init();
  id = ID::TOWEL;
  onReleaseFilter.AddInteractors({ID::CHARACTER});
  // Both shapes are taken while each picture is shown, as it is drawn.
  const bool wasOpen = open && open->IsActiveSelf();
  if (open) open->SetActive(true);
  if (close) close->SetActive(true);
  ShapeOf(open, GetNode(), openSize, openOffset);
  ShapeOf(close, GetNode(), closeSize, closeOffset);
  if (open) open->SetActive(wasOpen);
  CloseTowel();
}

void IOTowel::Show(bool unfolded) {
  if (open) open->SetActive(unfolded);
  if (close) close->SetActive(!unfolded);
  Collider& main = MainCollider();
  main.SetSize(unfolded ? openSize : closeSize);
  main.SetOffset(unfolded ? openOffset : closeOffset);
  TouchCollider().CopyFrom(main);
}

void IOTowel::OpenTowel() { Show(true); }
void IOTowel::CloseTowel() { Show(false); }

Ref<IObject> IOTowel::OnPointerDown(Vec2 worldPoint, int pointerId) {
  Ref<IObject> taken = IOSimple::OnPointerDown(worldPoint, pointerId);
  // The base may hand back something else than this towel, which then stays folded.
  if (taken.Get() == this) OpenTowel();
  return taken;
}

bool IOTowel::OnHandleInteractor(IEntity& interactor) {
  // Dropped on someone, it is not theirs: the release goes on to what it may combine with.
  if (interactor.id == ID::CHARACTER) return false;
  // Settled before stacking is tried, so a towel laid on another is already folded.
  interactor.id == ID::SIMPLE ? OpenTowel() : CloseTowel();
  if (TowelStack(interactor)) return true;
  return IOSimple::OnHandleInteractor(interactor);
}

bool IOTowel::TowelStack(const IEntity& interactor) {
  if (interactor.id != ID::TOWEL) return false;
  const Ref<Node> above = GetNode().Parent();
  // Only a towel lower than its parent stacks. Over one at y 2 that is 1 wide, it goes to y 2.5.
  if (!above || Position().y >= above->Position().y) return false;
  const Vec3 other = interactor.Position();
  GetNode().SetPosition({other.x, other.y + interactor.Width() * 0.5F, other.z});
  return true;
}

// The screen

void IOTV::Init() {
  id = ID::TV;
  isStatic = true;
  if (!animator) animator = Get<Animator>();
  if (!States.empty()) totalStates = static_cast<int>(States.size());
}

// The stars

void Stars::OnCreate() {
  stars.clear();
  pictures.clear();
  const Ref<Node> original = star ? FindTemplate(star.Guid()) : nullptr;
  if (!original) return;
  for (int i = 0; i < maxCount; ++i) {
    Node& copy = lumo::Instantiate(*original, {.parent = GetNode(), .position = Vec3(0), .rotation = kNoRotation});
    copy.SetActive(false);
    stars.emplace_back(copy);
    for (const Ref<SpriteRenderer>& sprite : copy.GetAllInChildren<SpriteRenderer>(Search::All)) {
      pictures.push_back(sprite);
    }
  }
  // The stars take their places from the start but stay unseen until FadeInStars raises the alpha.
  SetAlpha(0);
}

void Stars::OnUpdate() {
  if (stars.empty()) return;
  if (timeCounter <= timeBetweenSpawn) {
    timeCounter += kFrameTime;
    return;
  }
  // After the last star the index wraps to 0, so the one placed longest ago moves next: with 10
  // stars and 0.3 seconds between them, each keeps its place for about 3 seconds.
  Node& next = *stars[indexCounter];
  next.SetActive(false);
  next.SetPosition(
      {Random().Range(minValues.x, maxValues.x), Random().Range(minValues.y, maxValues.y), GetNode().Position().z});
  next.SetLocalScale(Vec3(1));
  next.SetActive(true);
  indexCounter = (indexCounter + 1) % static_cast<int>(stars.size());
  timeCounter = 0;
}

void Stars::SetAlpha(float value) {
  alpha = value;
  for (const Ref<SpriteRenderer>& picture : pictures) {
    if (!picture) continue;
    Color color = picture->color;
    color.a = value;
    picture->color = color;
  }
}

// Starting from the alpha reached so far, a switch in the middle of a fade turns back without a
// jump.
void Stars::FadeInStars() { Restart(fade, Fade(alpha, 1)); }
void Stars::FadeOutStars() { Restart(fade, Fade(alpha, 0)); }

Routine Stars::Fade(float from, float to) {
  co_await NextFrame();
  const float step = (to > from ? kFadeRate : -kFadeRate) * kFrameTime;
  // From 0 to 1 takes about 2 seconds at half the brightness a second. The steps need not land on
  // the end value, so it is set once more after the loop.
  for (float value = from; to > from ? value <= to : value >= to; value += step) {
    SetAlpha(value);
    co_await NextFrame();
  }
  SetAlpha(to);
}

}  // namespace lumo::cabin
