/*
 * Exchanges a spa mask for its packet, on a tap, on dumping or on the back button. A tap folds the
 * mask first, while the other two swap at once. All three end in TurnIntoPacket, which removes the
 * mask and spawns the packet.
 */
#include "characters/wear/MaskWear.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::characters {
namespace {

constexpr float kFoldTime = 0.25F;  // seconds

}  // namespace

LUMO_DEFINE(MaskWear);
LUMO_DEFINE(IOFaceSheet);

bool IOFaceSheet::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (Wearer() || !packet) return false;
  // The handle keeps a second tap from starting another fold.
  if (!folding) folding = Start(StartOpening());
  return true;
}

bool IOFaceSheet::OnDump() {
  if (!packet) return MaskWear::OnDump();
  TurnIntoPacket(StartPosition).OnReleased();
  return true;
}

bool IOFaceSheet::OnBackButton() {
  if (packet && parent && !Wearer()) TurnIntoPacket(StartPosition);
  return MaskWear::OnBackButton();
}

Routine IOFaceSheet::StartOpening() {
  co_await Over(kFoldTime, [this, size = GetNode().LocalScale()](float t) {
    SetLocalScale(size * (1 - PingPong(t, 0.5F) / 2));
    Renderer().color = kWhite.WithAlpha(1 - t);
  });
  TurnIntoPacket(Position());
}

core::IObject& IOFaceSheet::TurnIntoPacket(Vec3 position) {
  SetParent(nullptr);
  GetNode().SetActive(false);
  DestroySceneObject();
  return Spawn(packet, position);
}

}  // namespace lumo::characters
