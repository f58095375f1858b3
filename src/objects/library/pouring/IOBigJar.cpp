/*
 * A tap with something in the holder plays the pour and starts a routine that waits and then
 * fills. FillHeldGlass is shared with the derived machines, which override SetSlotStatic to pass
 * their own holder and stream.
 */
#include "objects/library/pouring/IOBigJar.h"

#include "core/entities/IEMugHolder.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "objects/library/food/IOEatableItem.h"

namespace lumo::library {

using namespace core;

LUMO_DEFINE(IOBigJar);

void IOBigJar::Init() {
  id = ID::BIG_JAR;
  anim = Get<Animator>();
  Get<SpriteRenderer>()->color = liquidColor;
}

bool IOBigJar::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (!slots || !slots->IsOccupied()) return false;
  anim->Replay("JuiceAnim");
  PlaySound("water or juice pouring sound");
  Start(SetSlotStatic(kPourDelay));
  return true;
}

Routine IOBigJar::SetSlotStatic(float seconds) { return FillHeldGlass(slots, seconds); }

Routine IOBigJar::FillHeldGlass(Ref<IEMugHolder> holder, float seconds, Ref<Node> stream) {
  // Both colliders stay off through the wait to keep the glass in place. They come back on only at
  // the end, so an early exit added here would have to restore them too.
  MainCollider().SetEnabled(false);
  holder->EnableColliders(false);
  co_await Seconds(seconds);
  holder->FillGlass(stream);
  holder->EnableColliders(true);
  MainCollider().SetEnabled(true);
}

void IOBigJar::Flavour(const IObject& held) {
  if (const Ref<IOIceCreamMonster> iceCream = held.As<IOIceCreamMonster>()) iceCream->SetIceCreamSprites();
}

}  // namespace lumo::library
