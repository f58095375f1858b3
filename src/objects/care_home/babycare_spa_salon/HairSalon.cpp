/*
 * Styles and colours characters' hair, by a hood over a chair and by sprays. The hood shows a
 * random style and colour; let go at the foot of its rail with the chair taken, it runs a short
 * routine that gives the character what it shows. The sprays act through hover instead: effects
 * and sound start on reaching the hair and stop on leaving it. A spray can swap its interaction
 * collider while held, which changes what it overlaps.
 */
#include "objects/care_home/babycare_spa_salon/HairSalon.h"

#include <algorithm>

#include "characters/CharacterBehaviour.h"
#include "characters/skin/CharacterHair.h"
#include "characters/skin/HairStyleAssetManager.h"
#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "objects/library/seats/IOChair.h"

namespace lumo::care_home {

using namespace core;
using characters::CharacterBehaviour;
using characters::CharacterHair;

namespace {

constexpr float kStepTime = 0.25F;  // seconds before the poof, and again before the new hair

void SetColliders(Node& node, bool enabled) {
  for (const Ref<Collider>& collider : node.GetAllInChildren<Collider>(Search::All)) collider->SetEnabled(enabled);
}

}  // namespace

LUMO_DEFINE(HairStyleMachine);
LUMO_DEFINE(IOHairSpray);
LUMO_DEFINE(IOColorChangingSpray);

// The hood

void HairStyleMachine::Init() {
  id = ID::HAIRMACHINE;
  if (!displaySprites.empty()) currentDisplayIndex = Random().Range(0, static_cast<int>(displaySprites.size()));
  if (displaySpriteRenderer && !displaySprites.empty())
    displaySpriteRenderer->sprite = displaySprites[currentDisplayIndex];
  // Moves on one from the random start and, when colours are given, picks the first colour, which
  // the lines above have not set.
  ChangeDisplaySprite(1);
  if (poof) poof->Stop();
  poofSound = SoundManager::GetAudioKey(poofSound, "");
  BackOnTheRail();
}

void HairStyleMachine::ChangeDisplaySprite(int dir) {
  const int count = static_cast<int>(displaySprites.size());
  if (count == 0) return;
  // Adding count before the second remainder keeps a step back in range: with 5 sprites, index 0
  // and dir -1 give 4.
  currentDisplayIndex = ((currentDisplayIndex + dir) % count + count) % count;
  if (!hairColors.empty()) currentColor = Random().Pick(hairColors);
  if (displaySpriteRenderer) {
    displaySpriteRenderer->sprite = displaySprites[currentDisplayIndex];
    displaySpriteRenderer->color = currentColor;
  }
}

Vec3 HairStyleMachine::OnPositionUpdate(Vec3 newPosition) {
  // It slides only up and down its rail, at its own depth.
  const Vec3 present = Position();
  // std::clamp needs min to be no greater than max.
  return IObject::OnPositionUpdate({present.x, std::clamp(newPosition.y, min, max), present.z});
}

void HairStyleMachine::OnSelected() {
  IObject::OnSelected();
  BackOnTheRail();
}

void HairStyleMachine::OnReleased() {
  // It stays where it is let go, on its rail.
  hoverInteractor = nullptr;
  BackOnTheRail();
}

Ref<IObject> HairStyleMachine::OnPointerUp(Vec2 worldPoint, int pointerId) {
  // Needs the hood within kFullyDown of its lowest point, the chair taken and no run under way;
  // applying serves as that last flag.
  if (std::abs(Position().y - min) <= kFullyDown && chair && chair->ISChild() && !applying) {
    applying = Start(ApplyHairStyle());
  }
  return IObject::OnPointerUp(worldPoint, pointerId);
}

void HairStyleMachine::BackOnTheRail() {
  if (parentTransform && GetNode().Parent() != parentTransform) GetNode().SetParent(parentTransform);
}

// Colliders are switched off on hood and character for the length of the change. The poof plays
// after 0.25 seconds and the hair changes at 0.5.
Routine HairStyleMachine::ApplyHairStyle() {
  SetColliders(GetNode(), false);
  const Ref<CharacterBehaviour> character = chair ? chair->GetNode().GetInChildren<CharacterBehaviour>() : nullptr;
  // A baby has no hair to style: it is treated as nobody, so that nothing is left untouchable.
  const Ref<CharacterHair> hair = character ? character->GetNode().GetInChildren<CharacterHair>(Search::All) : nullptr;
  // This exit has to restore the hood's colliders and clear applying, or the hood could be neither
  // touched nor used again.
  if (!hair) {
    SetColliders(GetNode(), true);
    applying = {};
    co_return;
  }
  SetColliders(character->GetNode(), false);
  co_await Seconds(kStepTime);
  if (poof) poof->Play();
  PlaySound(poofSound);
  co_await Seconds(kStepTime);
  // Character and hair are tested again after the waits, as either may have gone. An index without
  // a style leaves the cut alone but still changes the colour.
  if (hair && hairStyle) {
    if (const auto style = hairStyle->GetHairStyle(currentDisplayIndex)) hair->SetHairStyle(*style);
  }
  if (character) {
    character->SetHairColor(currentColor);
    SetColliders(character->GetNode(), true);
  }
  SetColliders(GetNode(), true);
  applying = {};
}

// The sprays

void IOHairSpray::InitID() {
  selfID = ID::HAIR_SPRAY;
  interactorID = ID::CHARACTER_HAIR;
}

void IOHairSpray::Init() {
  IOHoverDrag::Init();
  spraySound = SoundManager::GetAudioKey(spraySound, "");
  SetSprayPoint(0);
  if (particleEffect) particleEffect->Stop();
}

void IOHairSpray::SetSprayPoint(float alpha) const {
  if (sprayPoint) sprayPoint->color = sprayPoint->color.WithAlpha(alpha);
}

// While held, the interaction collider takes the shape and place of newCollider; OnReleased puts
// back those of the touch collider.
void IOHairSpray::OnSelected() {
  if (newCollider) {
    InteracteeCollider().CopyFrom(*newCollider);
    InteracteeCollider().GetNode().SetLocalPosition(newCollider->GetNode().LocalPosition());
  }
  SetSprayPoint(1);
  IOHoverDrag::OnSelected();
}

void IOHairSpray::OnReleased() {
  if (newCollider) {
    InteracteeCollider().CopyFrom(TouchCollider());
    InteracteeCollider().GetNode().SetLocalPosition(TouchCollider().GetNode().LocalPosition());
  }
  SetSprayPoint(0);
  IOHoverDrag::OnReleased();
}

// Measured with the interaction collider, so the swap in OnSelected counts here. Edges that just
// meet do not overlap: 0 to 1 against 1 to 2 is false.
bool IOHairSpray::IsOverlapAABB(const IEntity& other) const {
  const Rect mine = InteracteeCollider().Bounds();
  const Rect theirs = other.Bounds();
  return mine.max.x > theirs.min.x && mine.min.x < theirs.max.x && mine.min.y < theirs.max.y &&
         theirs.min.y < mine.max.y;
}

Ref<CharacterHair> IOHairSpray::HairOf(IEntity& interactor) {
  return interactor.id == ID::CHARACTER_HAIR ? interactor.As<CharacterHair>() : nullptr;
}

bool IOHairSpray::OnHoverEnter(IEntity& interactor) {
  if (interactor.id == ID::GROUND || interactor.id == ID::WALL) return false;
  if (const Ref<CharacterHair> hair = HairOf(interactor)) {
    if (animator) animator->Play("anim1");
    if (particleEffect) particleEffect->Play();
    if (iSystem) iSystem->Audio->PlayInLoop(spraySound);
    hair->SelectHairColor(color);
  }
  return IOHoverDrag::OnHoverEnter(interactor);
}

void IOHairSpray::OnHoverExit(IEntity& interactor) {
  if (HairOf(interactor)) {
    if (animator) animator->Play("anim0");
    if (particleEffect) particleEffect->Stop();
  }
  // Outside the hair test, so leaving any partner ends the looped sound.
  if (iSystem) iSystem->Audio->StopInLoopSound();
  IOHoverDrag::OnHoverExit(interactor);
}

// The base puts the effects to rest first. The colour list is handed over on leaving the hair,
// after the single colour given on entering.
void IOColorChangingSpray::OnHoverExit(IEntity& interactor) {
  IOHairSpray::OnHoverExit(interactor);
  if (const Ref<CharacterHair> hair = HairOf(interactor); hair && !hairColor.empty()) hair->ChangeHairColor(hairColor);
}

}  // namespace lumo::care_home
