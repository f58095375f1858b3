/*
 * Runs the room's tap-driven music and a piano played by sliding. The radio takes the audio source
 * on the interactive system's node, adding one if there is none, so tuning changes what that
 * shared source plays. The music box steps one index, and a single method turns that index into
 * picture, tune, animation and particles. On the piano, a moving finger object starts a key's note
 * as it enters the key.
 */
#include "objects/care_home/playground_pool/Music.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::playground_pool {

using namespace core;

namespace {

constexpr int kSilentPosition = 3;
constexpr float kFingerDepth = -40;  // with what a finger holds

// Brings an index into 0 to count - 1, negative ones too: -1 of 3 gives -1 + 3 = 2. An empty list
// gives 0, which is no valid place in it, so the music box still compares with the size before it
// reads.
int Wrapped(int value, int count) { return count > 0 ? ((value % count) + count) % count : 0; }

}  // namespace

LUMO_DEFINE(IORadio);
LUMO_DEFINE(DJPlayer);
LUMO_DEFINE(MusicSystem);
LUMO_DEFINE(IOPianoButton);
LUMO_DEFINE(IOPianoHover);
LUMO_DEFINE(IOPiano);

// The radio

void IORadio::Init() {
  IOSimple::Init();
  Node& hub = iSystem->GetNode();
  audioSource = hub.Get<AudioSource>();
  if (!audioSource) audioSource = hub.Add<AudioSource>();
  audioSource->loop = true;
  // The clip already on the source goes in last, so the list has at least one entry and tuning can
  // index it without a check.
  audioClips.push_back(audioSource->clip);
}

void IORadio::OnRestored() {
  // The station is kept, not tuned: the room's music plays until the next tap. A damaged number is brought round.
  clipIndex = Wrapped(clipIndex, static_cast<int>(audioClips.size()));
}

bool IORadio::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  ChangeAudioClip();
  return true;
}

void IORadio::ChangeAudioClip() {
  clipIndex = Wrapped(clipIndex + 1, static_cast<int>(audioClips.size()));
  audioSource->Stop();
  audioSource->clip = audioClips[clipIndex];
  audioSource->loop = true;
  audioSource->Play();
  for (const Ref<Animator>& dancer : animations) {
    if (!dancer) continue;
    dancer->Play("anim1");
    if (!audioClips[clipIndex]) dancer->Play("anim0");
  }
}

// The music box

void MusicSystem::Init() {
  IOSimpleTap::Init();
  Show();
}

void MusicSystem::OnRestored() {
  IOSimpleTap::OnRestored();
  // What is shown follows the kept state.
  index = currentState;
  Show();
}

bool MusicSystem::OnTap(Vec2 worldPoint, int pointerId) {
  IOSimpleTap::OnTap(worldPoint, pointerId);
  // With the collider off, no second tap can start another wait. The routine turns it on again
  // after the delay, so one tap makes one step.
  TouchCollider().SetEnabled(false);
  Start(generate());
  return true;
}

Routine MusicSystem::generate() {
  co_await Seconds(delay);
  TouchCollider().SetEnabled(true);
  index = Wrapped(index + 1, static_cast<int>(sp.size()));
  Show();
}

void MusicSystem::Show() {
  index = Wrapped(index, static_cast<int>(sp.size()));
  if (body && index < std::ssize(sp)) {
    if (const Ref<SpriteRenderer> picture = body->Get<SpriteRenderer>()) picture->sprite = sp[index];
  }
  const Ref<AudioSource> source = music ? music->Get<AudioSource>() : nullptr;
  if (source && index < std::ssize(audios)) {
    source->clip = audios[index];
    source->Play();
  }
  // The silent position mutes the source rather than stopping it, and the next step unmutes it.
  // Index 3 comes up only with four pictures or more, because the index wraps at the number of
  // pictures.
  const bool silent = index == kSilentPosition;
  if (source) source->mute = silent;
  if (animator) animator->Play(silent ? "idle" : "anim0");
  if (particals) particals->SetActive(!silent);
}

// The piano

void IOPianoButton::Init() {
  isStatic = true;
  id = ID::PIANO_BUTTON;
  audioSource = Get<AudioSource>();
  if (!audioSource) audioSource = GetNode().Add<AudioSource>();
  audioSource->clip = musicNote;
}

void IOPianoHover::Init() {
  id = ID::PIANO_HOVER;
  onReleaseFilter = {};
  onReleaseFilter.AddInteractors({ID::PIANO_BUTTON});
  tempPos = Position();
}

Vec3 IOPianoHover::OnPositionUpdate(Vec3 newPosition) {
  return IObject::OnPositionUpdate({newPosition.x, tempPos.y, kFingerDepth});
}

bool IOPianoHover::OnHoverEnter(IEntity& interactor) {
  const Ref<IOPianoButton> key = interactor.As<IOPianoButton>();
  if (!key) return false;
  if (key->audioSource) key->audioSource->Play();
  return true;
}

void IOPianoHover::OnHoverExit(IEntity& interactor) {
  if (const Ref<IOPianoButton> key = interactor.As<IOPianoButton>(); key && key->audioSource) {
    // The note is not stopped here: without looping it rings out to its end while the finger goes
    // on to the next key.
    key->audioSource->loop = false;
  }
  IObject::OnHoverExit(interactor);
}

Ref<IObject> IOPianoHover::OnPointerUp(Vec2 worldPoint, int pointerId) {
  GetNode().Destroy();
  return IObject::OnPointerUp(worldPoint, pointerId);
}

}  // namespace lumo::playground_pool
