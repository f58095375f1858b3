#include "objects/town_services/museum/Exhibits.h"

#include "core/LerpFunction.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::services {

using namespace core;

LUMO_DEFINE(Roaring_Dino);
LUMO_DEFINE(IOHiddenDino);

namespace {

constexpr float kRiseWait = 1;        // seconds before it calls out, once up
constexpr float kStayUp = 9;          // seconds it stays up
constexpr float kBeforeClose = 1.5F;  // seconds, once it has begun to sink, before the panel closes
constexpr float kHairBack = 1;        // seconds after that before its tip shows again

LerpFunction Slide() { return LerpFunction::GetLerpFunction(Ease::linear, 0.3F * kFrameTime); }

}  // namespace

// The roaring dinosaur

void Roaring_Dino::Init() {
  IOSimpleTap::Init();
  id = ID::SIMPLE;
  if (totalStates < 2) totalStates = 2;
  anim = Get<Animator>();
  sound = SoundManager::GetAudioKey(roaringsound, "");
}

void Roaring_Dino::OnRestored() {
  // A roar is over by the next visit, so a record taken in the middle of one must not leave it deaf to taps.
  currentState = 0;
  IOSimpleTap::OnRestored();
}

bool Roaring_Dino::OnTap(Vec2 worldPoint, int pointerId) {
  if (currentState != 0) return false;
  IOSimpleTap::OnTap(worldPoint, pointerId);
  Restart(roaring, RoaringAnim());
  PlaySound(sound);
  return false;
}

Routine Roaring_Dino::RoaringAnim() {
  if (anim) anim->Play("anim1");
  co_await Seconds(timer);
  ++currentState;
  UpdateState();
  TapSound();
}

// The hidden dinosaur

void IOHiddenDino::Init() {
  tapnumber = 0;
  slider1 = SoundManager::GetAudioKey(slideropen, "");
  slider2 = SoundManager::GetAudioKey(sliderclose, "");
  popup = SoundManager::GetAudioKey(dinopop, "");
}

bool IOHiddenDino::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (tapnumber != 0) return false;
  if (hair) hair->GetNode().SetActive(false);
  down.Stop();
  if (slideranim) slideranim->Play("anim1");
  PlaySound(slider1);
  up = Start(MoveUp());
  tapnumber = 1;
  return true;
}

Routine IOHiddenDino::MoveUp() {
  if (dino && endposition) dino->MoveTo(endposition->Position(), Slide());
  co_await Seconds(kRiseWait);
  PlaySound(popup);
  co_await Seconds(kStayUp);
  down.Stop();
  down = Start(Movedown());
  tapnumber = 0;
}

Routine IOHiddenDino::Movedown() {
  if (dino && startposition) dino->MoveTo(startposition->Position(), Slide());
  PlaySound(popup);
  co_await Seconds(kBeforeClose);
  if (slideranim) slideranim->Play("anim0");
  PlaySound(slider2);
  co_await Seconds(kHairBack);
  if (hair) hair->GetNode().SetActive(true);
}

}  // namespace lumo::services
