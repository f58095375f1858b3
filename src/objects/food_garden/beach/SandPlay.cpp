/*
 * Runs a cycle in which a spade builds a sand castle and a bucket knocks it down, each by being
 * held over it. The tools find each other through the room's system and share three flags: the
 * bucket's castlebroken admits the spade, the spade's castleformed admits the bucket, and playonce
 * tells the spade to start the castle's clip afresh. Entering a hover starts or resumes the clip,
 * hovering adds up time, and leaving pauses the clip and decides whether the flags change.
 */
#include "objects/food_garden/beach/SandPlay.h"

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"

namespace lumo::beach {

using namespace core;

LUMO_DEFINE(SandCastle);
LUMO_DEFINE(Sand_Digger);
LUMO_DEFINE(Bucket_Beach);

namespace {

constexpr float kTimeToBuild = 2.3F;   // seconds of digging, all told
constexpr float kTimeToKnockDown = 2;  // seconds of pouring, all told
constexpr float kInFront = 0.1F;

template <class T>
Ref<T> FirstInRoom(const Ref<InteractiveSystem>& hub) {
  return hub ? hub->GetNode().GetInChildren<T>(Search::All) : nullptr;
}

}  // namespace

void SandCastle::Init() {
  id = ID::SAND_CASTLE;
  onReleaseFilter.AddInteractors({ID::SAND_CASTLE, ID::BUCKETBEACH});
  if (!anim) anim = Get<Animator>();
}

bool SandCastle::OnObstructInteractee(IObject& interactee) {
  const bool isTool = interactee.As<Sand_Digger>() || interactee.As<Bucket_Beach>();
  // A tool whose bottom is below the castle's is not caught.
  if (!isTool || interactee.Bottom() < Bottom()) return false;
  // The smaller z puts the tool in front: a castle at z 3 gets it at 2.9.
  interactee.DropTo(Bottom(), Position().z - kInFront);
  return true;
}

// Without fromTheStart the state name is not used: the clip just runs on from the frame where
// Pause stopped it.
void SandCastle::Play(std::string_view state, bool fromTheStart) {
  if (!anim) return;
  anim->speed = 1;
  if (fromTheStart) anim->Replay(state);
}

void SandCastle::Pause() {
  if (anim) anim->speed = 0;
}

void Sand_Digger::Init() {
  id = ID::SAND_DIGGER;
  onReleaseFilter.AddInteractors({ID::SAND_CASTLE});
  if (!anim) anim = Get<Animator>();
  if (sand) sand->SetEnabled(true);
  bucket = FirstInRoom<Bucket_Beach>(iSystem);
  digSound = SoundManager::GetAudioKey(digSound, "");
}

Ref<Bucket_Beach> Sand_Digger::Bucket() {
  // Looks again if Init found none, as when the bucket joins the room after the spade.
  if (!bucket) bucket = FirstInRoom<Bucket_Beach>(iSystem);
  return bucket;
}

bool Sand_Digger::OnHoverEnter(IEntity& interactor) {
  // Without a bucket in the room there is no knowing whether the castle may be built.
  const Ref<Bucket_Beach> pail = Bucket();
  if (!pail || !pail->castlebroken) return false;
  if (sand) sand->SetEnabled(false);
  const Ref<SandCastle> heap = interactor.As<SandCastle>();
  if (!heap) return false;
  if (anim) anim->Play("anim1");
  castle = heap;
  // The first visit replays the clip from its start; later visits resume it, until a knock-down
  // sets playonce again.
  heap->Play("anim1", playonce);
  playonce = false;
  return true;
}

bool Sand_Digger::OnHover(IEntity& interactor) {
  if (!interactor.As<SandCastle>()) return false;
  timer += kFrameTime;
  return true;
}

void Sand_Digger::OnHoverExit(IEntity& /*interactor*/) {
  if (anim) anim->Play("anim0");
  if (sand) sand->SetEnabled(true);
  // Let go over the castle, it lies down in its place; still in the finger, it stays there. Straight onto the node:
  // a move through SetPosition would start the hover again.
  const Ref<Node> rest = pos ? pos : castle ? castle->spadeRest : nullptr;
  if (rest && !IsSelected()) GetNode().SetPosition(WithZ(rest->Position(), Position().z));
  if (castle) castle->Pause();
  // Time adds up over several visits. With 1 second and then 1.5, the first exit sees 1 and leaves
  // the castle unformed; the second sees 2.5, which is over 2.3, so the castle is formed and the
  // count starts over.
  if (timer <= kTimeToBuild) {
    castleformed = false;
  } else {
    timer = 0;
    castleformed = true;
  }
}

void Sand_Digger::PlayAudio() { PlaySound(digSound); }

void Bucket_Beach::Init() {
  id = ID::BUCKETBEACH;
  onReleaseFilter.AddInteractors({ID::SAND_CASTLE});
  if (!anim) anim = Get<Animator>();
  tool = FirstInRoom<Sand_Digger>(iSystem);
}

Ref<Sand_Digger> Bucket_Beach::Tool() {
  if (!tool) tool = FirstInRoom<Sand_Digger>(iSystem);
  return tool;
}

bool Bucket_Beach::OnHoverEnter(IEntity& interactor) {
  const Ref<SandCastle> heap = interactor.As<SandCastle>();
  const Ref<Sand_Digger> spade = Tool();
  if (!heap || !spade) return false;
  // The hover is accepted, but nothing plays until the spade has finished the castle.
  if (!spade->castleformed) return true;
  if (anim) anim->Play("anim1");
  castle = heap;
  // The flag is read before it is cleared, so the first pour replays the clip and later ones
  // resume it. Once cleared, it also keeps the spade from building.
  heap->Play("anim0", castlebroken);
  castlebroken = false;
  return true;
}

bool Bucket_Beach::OnHover(IEntity& interactor) {
  if (!interactor.As<SandCastle>()) return false;
  timer += kFrameTime;
  return true;
}

void Bucket_Beach::OnHoverExit(IEntity& /*interactor*/) {
  if (anim) anim->Play("anim0");
  // Held over a castle that was not built yet, it never started one.
  if (castle) castle->Pause();
  if (timer <= kTimeToKnockDown) return;
  castlebroken = true;
  if (const Ref<Sand_Digger> spade = Tool()) {
    // Hands the turn back to the spade, whose next build then begins from the start.
    spade->playonce = true;
    spade->castleformed = false;
  }
}

}  // namespace lumo::beach
