/*
 * Plays a gem puzzle that leads from a turning meteor to a light show or a visitor. A tap on the
 * meteor brings out a random gem at a free place; let go on the slot of its own number, the gem
 * slides in, and only then does the slot raise onSlotFilled. AlienSpawner listens to the slots
 * found under its node at Init, lights lamps and keeps the gems in gemsList. At kSlots gems it
 * starts the light show, while SpawnAlienCharacter runs a separate routine; both empty gemsList
 * through TakeGems.
 */
#include "objects/town_services/space/GemGame.h"

#include <algorithm>

#include "characters/CharacterBehaviour.h"
#include "characters/CharacterData.h"
#include "core/LerpFunction.h"
#include "core/sound/SoundManager.h"
#include "core/systems/Drawer.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::services {

using namespace core;

LUMO_DEFINE(IOGems);
LUMO_DEFINE(GemSlot);
LUMO_DEFINE(IOMeteor);
LUMO_DEFINE(AlienSpawner);

void IOGems::Init() {
  IOSimple::Init();
  id = ID::GEMS;
  onReleaseFilter.AddInteractors({ID::PUZZLESLOT});
  spriteRenderer = Get<SpriteRenderer>();
  gemspickedSound = SoundManager::GetAudioKey(gemspickedSound, "jigsaw piece pick");
}

Ref<IObject> IOGems::OnPointerDown(Vec2 worldPoint, int pointerId) {
  PlaySound(gemspickedSound);
  return IOSimple::OnPointerDown(worldPoint, pointerId);
}

// With its colliders off, a fitted gem can no longer be picked up and counted twice.
void IOGems::SwapFittedSprite(IObject& /*gem*/) {
  state = 1;
  ToggleAllColliders(false);
  if (spriteRenderer && fittedSprite) spriteRenderer->sprite = fittedSprite;
}

void GemSlot::Init() {
  id = ID::PUZZLESLOT;
  gemPlacedSound = SoundManager::GetAudioKey(gemPlacedSound, "");
}

bool GemSlot::OnHandleInteractee(IObject& interactee) {
  const Ref<IOGems> gem = interactee.As<IOGems>();
  if (interactee.id != ID::GEMS || !gem || gem->gem_Number != slotId) return false;
  PlaySound(gemPlacedSound);
  gem->SetParent(this);
  // The slide's end, not the drop, changes the picture and raises the event, so a lamp lights when
  // the gem has arrived. The slot is held as a Ref and tested, since it may be gone by then.
  gem->MoveToLocal(Vec3(0, 0, -1), {.step = 0.1F, .OnFinish = [slot = Ref(this)](IObject& fitted) {
                                      if (const Ref<IOGems> placed = fitted.As<IOGems>())
                                        placed->SwapFittedSprite(fitted);
                                      if (slot) slot->onSlotFilled.Raise(fitted);
                                    }});
  return true;
}

Ref<IObject> GemSlot::OnPointerDown(Vec2 worldPoint, int pointerId) {
  return isStatic ? nullptr : IObject::OnPointerDown(worldPoint, pointerId);
}

Ref<IObject> GemSlot::OnPointerUp(Vec2 worldPoint, int pointerId) {
  return isStatic ? nullptr : IObject::OnPointerUp(worldPoint, pointerId);
}

void IOMeteor::Init() {
  id = ID::MYSTERY_BOX;
  availableGems = gems;
  removedGems.clear();
  gemSpawnedSound = SoundManager::GetAudioKey(gemSpawnedSound, "");
}

bool IOMeteor::OnTap(Vec2 worldPoint, int pointerId) {
  RandomGenerator shuffler(static_cast<std::uint64_t>(GameTime()));
  shuffler.Shuffle(gemPosition);
  // A place is free when no child but a doomed one is left in it, so a gem being destroyed does
  // not block it. It is sought before a gem is drawn, so a full meteor uses none up.
  const auto spot = std::ranges::find_if(gemPosition, [](const Ref<Node>& place) {
    return place && std::ranges::none_of(place->Children(), [](const Ref<Node>& child) { return !child->IsDoomed(); });
  });
  if (spot == gemPosition.end()) return false;
  if (availableGems.empty()) return IObject::OnTap(worldPoint, pointerId);
  Node& place = **spot;
  if (blastEffect) {
    blastEffect->GetNode().SetPosition(place.Position());
    blastEffect->Play();
  }
  PlaySound(gemSpawnedSound);
  const int which = Random().Range(0, static_cast<int>(availableGems.size()));
  IOGems& gem = Spawn(availableGems[which], place.Position());
  // Each entry comes out once until Init copies gems again; erasing it also keeps the range of the
  // next draw right.
  availableGems.erase(availableGems.begin() + which);
  removedGems.emplace_back(gem);
  gem.GetNode().SetRotation(GetNode().Rotation());
  gem.SetLocalScale(Vec3(0));
  gem.SetParent(this, place);
  gem.SetLocalPosition(Vec3(0, 0, -1));
  gem.SetLocalScaleLerped(Vec3(1));
  return true;
}

void IOMeteor::IUpdate() {
  IObject::IUpdate();
  GetNode().SetLocalRotation(RotationZ(-kTurnRate * kFrameTime) * GetNode().LocalRotation());
  // The inverse cancels the meteor's own turn: at -30 degrees its gems get +30 and stay upright,
  // as long as their places have no turn of their own.
  const Quat upright = glm::inverse(GetNode().LocalRotation());
  for (const Ref<IOGems>& gem : removedGems) {
    if (gem) gem->GetNode().SetLocalRotation(upright);
  }
}

// A gem taken while still growing or turned is put at full size and unturned, and leaves
// removedGems so that IUpdate stops turning it.
void IOMeteor::OnChildRemoved(IEntity& child) {
  const auto taken = std::ranges::find_if(removedGems, [&](const Ref<IOGems>& gem) { return gem.Get() == &child; });
  if (taken == removedGems.end()) return;
  (*taken)->SetLocalScale(Vec3(1));
  (*taken)->GetNode().SetLocalRotation(kNoRotation);
  removedGems.erase(taken);
}

Ref<IObject> IOMeteor::OnPointerDown(Vec2 worldPoint, int pointerId) {
  return isStatic ? nullptr : IObject::OnPointerDown(worldPoint, pointerId);
}

Ref<IObject> IOMeteor::OnPointerUp(Vec2 worldPoint, int pointerId) {
  return isStatic ? nullptr : IObject::OnPointerUp(worldPoint, pointerId);
}

void AlienSpawner::Init() {
  gemsList.clear();
  for (const Ref<GemSlot>& slot : GetNode().GetAllInChildren<GemSlot>()) {
    slot->onSlotFilled.Add(this, [this](IObject& gem) { OnGemPlaced(gem); });
  }
  for (const Ref<ParticleSystem>& effect : gemEffect) {
    if (effect) effect->Stop();
  }
  animator = Get<Animator>();
  SucessSound = SoundManager::GetAudioKey(SucessSound, "");
  lightOnSound = SoundManager::GetAudioKey(lightOnSound, "");
  lightRenderers.clear();
  // An empty light keeps its place as null, because LightShow uses one index for lightRenderers,
  // lightMat and lights.
  for (const Ref<Node>& light : lights) lightRenderers.push_back(light ? light->Get<SpriteRenderer>() : nullptr);
  defaultMat = Material{};
}

void AlienSpawner::OnGemPlaced(IObject& placed) {
  const Ref<IOGems> gem = placed.As<IOGems>();
  if (!gem) return;
  ++slotFilledCount;
  gemsList.push_back(gem);
  if (gem->gem_Number != kSlots) {
    PlaySound(lightOnSound);
    // Gems count from 1 and lamps from 0: gem 3 lights lamp 2. The gem numbered kSlots lights
    // none.
    const int lamp = gem->gem_Number - 1;
    if (lamp >= 0 && lamp < std::ssize(lights) && lights[lamp]) lights[lamp]->SetActive(true);
  }
  if (slotFilledCount == kSlots) {
    // Set back before the show, so that gems placed from now on count towards the next round.
    slotFilledCount = 0;
    PlaySound(SucessSound);
    Start(LightShow());
  }
}

void AlienSpawner::TakeGems() {
  for (const Ref<ParticleSystem>& effect : gemEffect) {
    if (effect) effect->Play();
  }
  for (const Ref<IOGems>& gem : gemsList) {
    if (gem) gem->GetNode().Destroy();
  }
  gemsList.clear();
}

Routine AlienSpawner::LightShow() {
  co_await Seconds(0.2F);
  TakeGems();
  co_await Seconds(0.2F);
  for (int each = 0; each < std::ssize(lightRenderers); ++each) {
    // A lamp with no entry in lightMat keeps the material it has.
    if (lightRenderers[each] && each < std::ssize(lightMat)) lightRenderers[each]->material = lightMat[each];
  }
  co_await Seconds(kShowTime);
  for (int each = 0; each < std::ssize(lightRenderers); ++each) {
    if (lightRenderers[each]) lightRenderers[each]->material = defaultMat;
    if (lights[each]) lights[each]->SetActive(false);
  }
}

void AlienSpawner::SpawnAlienCharacter() {
  // A call while a visitor is on the way is ignored, so two routines cannot bring the same one.
  if (!visiting) visiting = Start(BringVisitor());
}

Routine AlienSpawner::BringVisitor() {
  co_await Seconds(0.2F);
  TakeGems();
  for (const Ref<Node>& light : lights) {
    if (light) light->SetActive(false);
  }
  co_await Seconds(3);
  const Ref<characters::CharacterData> visitors = alienCharacters.Get();
  if (!visitors || !content) co_return;
  // Only one who is not here already, so that nobody is there twice.
  std::vector<Template<characters::CharacterBehaviour>> away;
  const auto present = iSystem->GetNode().GetAllInChildren<characters::CharacterBehaviour>(Search::All);
  for (const Template<characters::CharacterBehaviour>& visitor : visitors->characterList) {
    const bool here = std::ranges::any_of(present, [&](const Ref<characters::CharacterBehaviour>& character) {
      return character->templateGuid == visitor.Guid();
    });
    if (!here) away.push_back(visitor);
  }
  if (away.empty()) co_return;
  characters::CharacterBehaviour& alien = Spawn(Random().Pick(away), Position());
  alien.SetParent(this, content);
  // Lowered by half its height and 1 more: a visitor 4 high is set at -3 and one 2 high at -2, so
  // half a height above either is -1.
  alien.SetLocalPosition(Vec3(0, (-0.5F * alien.Height()) - 1, -1));
  if (iSystem->gameplay.palette) iSystem->gameplay.palette->Adopt(alien);
  if (animator) animator->Play("anim0");
}

}  // namespace lumo::services
