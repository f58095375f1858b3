/*
 * Sets up garden fruit and covers the objects that a linked spawner makes with mud. The spawner's
 * event calls AddMudOnSpawn, which hangs a masked sprite on the new object. For a fruit, it also
 * records the node, mask and renderer in the fruit's own Mud.
 */
#include "objects/food_garden/garden/IOFruits.h"

#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "objects/library/spawners/IOInstantiate.h"

namespace lumo::garden {

using namespace core;

namespace {
constexpr Vec3 kMudPoint{0, 0, -0.25F};
}

LUMO_DEFINE(IOFruits);
LUMO_DEFINE(MuddyFruitSpawner);

void IOFruits::Init() {
  IOEatableItem::Init();
  onReleaseFilter.AddInteractors({ID::BRICK_OVEN, ID::PATH_FOLLOWER});
}

void MuddyFruitSpawner::Init() {
  isStatic = true;
  if (spawner) spawner->OnObjectInstantiated.Add(this, [this](IObject& made) { AddMudOnSpawn(made); });
}

void MuddyFruitSpawner::AddMudOnSpawn(IObject& made) {
  Node& mudNode = Node::Create("mud Object", made.GetNode());
  mudNode.SetLocalPosition(kMudPoint);
  const Ref<SpriteRenderer> renderer = mudNode.Add<SpriteRenderer>();
  renderer->sprite = mudSprite;
  renderer->maskInteraction = MaskInteraction::VisibleInsideMask;
  const Ref<SpriteMask> mask = mudNode.Add<SpriteMask>();
  const Ref<IOFruits> fruit = made.As<IOFruits>();
  if (!fruit) return;
  // The mask takes the fruit's current picture, so mud drawn with VisibleInsideMask stops at that
  // outline.
  if (const Ref<SpriteRenderer> picture = fruit->Get<SpriteRenderer>()) mask->sprite = picture->sprite;
  fruit->isMuddy = true;
  fruit->mud = {&mudNode, mask, renderer};
}

}  // namespace lumo::garden
