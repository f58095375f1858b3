/*
 * Gives two pool toys their behaviour while a character wears or holds them. The ring notes its
 * drawing orders at Init, swaps them for the worn ones when it goes round a waist, and puts them
 * back when it comes off. The gun starts its spray when a hand takes it and stops it when let go.
 */
#include "objects/care_home/playground_pool/PoolToys.h"

#include "core/entities/RestPoint.h"
#include "core/sound/SoundManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::care_home {

using namespace core;

LUMO_DEFINE(IOFloatingTube);
LUMO_DEFINE(IOWaterGun);

void IOFloatingTube::Init() {
  IOSimple::Init();
  id = ID::FLOATINGTUBE;
  onReleaseFilter.RemoveInteractors({ID::CHARACTER_HAND, ID::CHAIR});
  onReleaseFilter.AddInteractors({ID::CHARACTER});
  sortingGroup = Get<SortingGroup>();
  restPoint = Get<RestPoint>();
  waterHeightOffset = height;
  if (frontRenderer) restingFront = frontRenderer->sortingOrder;
  if (backRenderer) restingBack = backRenderer->sortingOrder;
}

void IOFloatingTube::PlaceOnCharacter(characters::CharacterBehaviour& /*character*/, Node& waist) {
  // The offset is negated to bring that point of the ring to the waist: an offset of (0.5, 1)
  // moves the ring to (-0.5, -1, 0).
  const Vec3 target = restPoint ? Vec3(-offsetPos, 0) : Vec3(0);
  GetNode().SetParent(waist);
  GetNode().SetLocalRotation(kNoRotation);
  MoveToLocal(target);
  // A sorting group draws its members as one block. With it off, each half sorts by its own order,
  // 3 and -20 by default, so the wearer can come between them.
  if (sortingGroup) sortingGroup->SetEnabled(false);
  if (frontRenderer) frontRenderer->sortingOrder = frontSortingOrder;
  if (backRenderer) backRenderer->sortingOrder = backSortingOrder;
}

void IOFloatingTube::OnRemovedFromCharacter() {
  SetLocalRotationLerped(kNoRotation);
  SetLocalScaleLerped(Vec3(1));
  if (sortingGroup) sortingGroup->SetEnabled(true);
  // Off the waist it is one whole thing again, drawn as it was made.
  if (frontRenderer) frontRenderer->sortingOrder = restingFront;
  if (backRenderer) backRenderer->sortingOrder = restingBack;
}

void IOWaterGun::Init() {
  IOSimple::Init();
  id = ID::WATERGUN;
  if (watereffect) watereffect->Stop();
  waterSound = SoundManager::GetAudioKey(waterSound, "");
}

void IOWaterGun::OnTakenInHand(bool isLeftHand) {
  PlaySound(waterSound);
  Restart(pointing, PointTheHandsWay(isLeftHand));
  if (watereffect) watereffect->Play();
}

Routine IOWaterGun::PointTheHandsWay(bool isLeftHand) {
  // The hand sizes what it takes once it has told this; the gun turns after that.
  co_await NextFrame();
  SetLocalScaleLerped({isLeftHand ? -1 : 1, 1, 1});
}

void IOWaterGun::OnLeftHand() {
  // A gun let go within a frame of being taken would otherwise still be turned by the waiting
  // routine.
  pointing.Stop();
  if (watereffect) watereffect->Stop();
}

}  // namespace lumo::care_home
