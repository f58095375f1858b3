/*
 * Lets two feedable objects take on the colour of their food, and runs a radio that is tapped
 * through its stations. Both feedable classes work alike: the handler resets `incTime`, starts
 * `ChangeColor1` and uses up the food, and the routine then calls `BlendStep` once a frame until
 * it answers false. The radio keeps one counter, `currentState`, and `UpdateState` brings sprite,
 * particles and sound into line with it.
 */
#include "islands/monster_house/ColourChangers.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "engine/system/Random.h"
#include "objects/library/food/IOEatableItem.h"

namespace lumo::islands {

using core::IObject;
using library::IOEatableItem;
namespace ID = core::ID;

LUMO_DEFINE(IOMixerColored);
LUMO_DEFINE(IOChameleon);
LUMO_DEFINE(IORadio_ZerurirIdadi);

namespace {

constexpr float kEatingTime = 1;  // seconds

}  // namespace

std::vector<Ref<SpriteRenderer>> FirstPartRenderers(const core::IEntity& entity) {
  // Without children the list is empty, and the blend runs its course with nothing to tint.
  const Ref<Node> first = entity.GetNode().ChildCount() > 0 ? entity.GetNode().Child(0) : nullptr;
  return first ? first->GetAllInChildren<SpriteRenderer>() : std::vector<Ref<SpriteRenderer>>();
}

Color ColourFromFood(Color eatableColor) {
  // Black stands for no colour, whatever its alpha, so a food cannot turn anything pure black.
  if (eatableColor.r != 0 || eatableColor.g != 0 || eatableColor.b != 0) return eatableColor;
  return {Random().Range(0.0F, 1.0F), Random().Range(0.0F, 1.0F), Random().Range(0.0F, 1.0F), 1};
}

// Each frame blends from the colour reached so far: it comes close to the target in about half a second. False once
// the blend is over.
bool BlendStep(const std::vector<Ref<SpriteRenderer>>& renderers, Color target, float& incTime) {
  if (incTime >= 1) return false;
  for (const Ref<SpriteRenderer>& renderer : renderers) {
    // The steps compound: after steps of 0.1 and 0.2, 0.9 * 0.8 = 0.72 of the distance is left.
    if (renderer) renderer->color = Lerp(renderer->color, target, incTime);
  }
  incTime += 2 * kFrameTime;
  return true;
}

void IOMixerColored::Init() {
  IOSimpleTap::Init();
  id = ID::CHAMELEON;
}

bool IOMixerColored::OnHandleInteractee(IObject& interactee) {
  const Ref<IOEatableItem> food = interactee.As<IOEatableItem>();
  if (!food || food->IsChanging()) return false;  // only coming back to its place, as the pot's food does
  // A finished blend leaves `incTime` at 1 or more, and without this reset the next one would end
  // at once.
  incTime = 0;
  Start(ChangeColor1(food->eatableColor));
  food->TryDestroyEatable();
  return true;
}

Routine IOMixerColored::ChangeColor1(Color changedColor) {
  // Chosen once, before the loop, so that a random colour stays the same for the whole blend.
  const Color target = ColourFromFood(changedColor);
  const std::vector<Ref<SpriteRenderer>> renderers = FirstPartRenderers(*this);
  while (BlendStep(renderers, target, incTime)) co_await NextFrame();
}

void IOChameleon::Init() {
  IOSimple::Init();
  id = ID::CHAMELEON;
  if (!eatingClip) eatingClip = Sound("eating");
  if (eatingAnimation) eatingAnimation->SetActive(false);
}

bool IOChameleon::OnHandleInteractee(IObject& interactee) {
  const Ref<IOEatableItem> food = interactee.As<IOEatableItem>();
  if (!food || food->IsChanging()) return false;  // only coming back to its place, as the pot's food does
  incTime = 0;
  Restart(eating, EatAnimation());
  PlaySound(eatingClip);
  // The colour is passed by value before the food is destroyed, so the routine does not need the
  // food afterwards.
  Start(ChangeColor1(food->eatableColor));
  food->TryDestroyEatable();
  return true;
}

Routine IOChameleon::ChangeColor1(Color changedColor) {
  const Color target = ColourFromFood(changedColor);
  const std::vector<Ref<SpriteRenderer>> renderers = FirstPartRenderers(*this);
  while (BlendStep(renderers, target, incTime)) co_await NextFrame();
}

Routine IOChameleon::EatAnimation() {
  if (!eatingAnimation) co_return;
  eatingAnimation->SetActive(true);
  // Chewing lasts about twice as long as the blend, which runs beside it.
  co_await Seconds(kEatingTime);
  eatingAnimation->SetActive(false);
}

void IORadio_ZerurirIdadi::Init() {
  IOSimple::Init();
  totalStates = static_cast<int>(data.size());
  // Kept before `UpdateState`, which may put a station's sprite in its place. `currentState`
  // starts at 0, so the first station plays from the start, unless there are none and 0 already
  // means off.
  if (bodyRenderer) offSprite = bodyRenderer->sprite;
  UpdateState();
}

bool IORadio_ZerurirIdadi::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // One step more than there are stations: with three it goes 0, 1, 2, 3 (off), 0. With none it
  // stays at 0, off.
  currentState = (currentState + 1) % (totalStates + 1);
  UpdateState();
  return true;
}

// A station shows its own look and plays its own sound; the step after the last is off.
void IORadio_ZerurirIdadi::UpdateState() {
  // Must come first: when off, `currentState` is one past the last index of `data`.
  if (IsOff()) {
    if (particleSystem) particleSystem->SetActive(false);
    if (bodyRenderer) bodyRenderer->sprite = offSprite;
    if (audio) audio->Stop();
    return;
  }
  const ZerurirIdadiRadioAudio& station = data[currentState];
  if (particleSystem) particleSystem->SetActive(true);
  if (bodyRenderer && station.bodySprite) bodyRenderer->sprite = station.bodySprite;
  if (audio && !station.soundName.empty()) {
    audio->clip = Sound(station.soundName);
    audio->Play();
  }
}

}  // namespace lumo::islands
