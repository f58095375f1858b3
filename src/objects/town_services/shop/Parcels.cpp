#include "objects/town_services/shop/Parcels.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "characters/wear/BodyWear.h"
#include "core/sound/SoundManager.h"
#include "core/surfaces/LetFall.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "objects/library/containers/IOBasket.h"
#include "objects/town_services/ServiceParts.h"

namespace lumo::services {

using namespace core;

LUMO_DEFINE(PackedBox);
LUMO_DEFINE(BoxPacking);
LUMO_DEFINE(IOFilledBox);
LUMO_DEFINE(IOTruck_Loading);
LUMO_DEFINE(Thread_Balls);
LUMO_DEFINE(Sewing_Machine);

namespace {

constexpr float kBurstTime = 0.5F;     // seconds from the burst to the parcel being gone
constexpr float kGoodsSpread = 0.35F;  // apart, side by side, in the parcel
constexpr float kBeforeDriving = 3;    // seconds
constexpr float kDrivingTime = 7;
constexpr float kAfterLoading = 3;
constexpr float kSewingTime = 2;
constexpr float kAfterSewing = 0.5F;
constexpr int kOpen = 0;
constexpr float kSlotReach = 0.5F;  // from a slot, in x, within which a box stands in it

void Play(const Ref<ParticleSystem>& effect) {
  if (effect) effect->Play();
}

}  // namespace

// The parcel

void PackedBox::Init() {
  IOSimple::Init();
  id = ID::PACKING_BOX;
  sound = SoundManager::GetAudioKey(sound, "");
  if (inside) inside->SetActive(false);
}

void PackedBox::Pack(IObject& good) {
  good.SetParent(this, inside);
  good.GetNode().SetLocalPosition(Vec3(kGoodsSpread * static_cast<float>(packeditems.size()), 0, 0));
  packeditems.push_back(good);
}

void PackedBox::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) { packeditems.push_back(thing); }

// Once open it is an empty wrapper on its way out: it leaves its table, and what it held is nobody's.
bool PackedBox::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (burst) return false;
  burst = true;
  Play(poof);
  if (sound) PlaySound(sound);
  if (const Ref<SpriteRenderer> picture = Get<SpriteRenderer>()) picture->SetEnabled(false);
  TouchCollider().SetEnabled(false);
  SetParent(nullptr);
  for (const Ref<IObject>& good : packeditems) {
    if (good && inside && good->GetNode().IsWithin(*inside)) LetLoose(*good);
  }
  packeditems.clear();
  Start(DestroyingtheObject());
  return false;
}

Routine PackedBox::DestroyingtheObject() {
  co_await Seconds(kBurstTime);
  packeditems.clear();
  GetNode().Destroy();
}

// The packing table

void BoxPacking::Init() {
  IOSimple::Init();
  packingsound = SoundManager::GetAudioKey(packingsound, "");
}

bool BoxPacking::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (!items || !items->slot || instantiatedbox || !box || !boxpos) return false;
  const std::vector<Ref<IObject>> goods = items->HeldObjects(items->slot);
  if (goods.empty()) return false;
  tobepackeditems = goods;
  Play(poof);
  if (packingsound) PlaySound(packingsound);
  PackedBox& parcel = Spawn(box, boxpos->Position());
  parcel.GetNode().SetRotation(kNoRotation);
  parcel.SetParent(this, boxpos);
  parcel.SetISystem(iSystem);
  instantiatedbox = parcel;
  for (const Ref<IObject>& good : tobepackeditems) {
    if (good) parcel.Pack(*good);
  }
  tobepackeditems.clear();
  ShowTray(false);
  return true;
}

void BoxPacking::ShowTray(bool shown) const {
  if (items) items->GetNode().SetActive(shown);
}

void BoxPacking::OnChildRemoved(IEntity& child) {
  if (child.id == ID::PACKING_BOX) {
    ShowTray(true);
    instantiatedbox = nullptr;
  }
  tobepackeditems.clear();
}

void BoxPacking::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) {
  if (const Ref<PackedBox> parcel = thing.As<PackedBox>()) {
    instantiatedbox = parcel;
    ShowTray(false);
  }
}

// The boxes

void IOFilledBox::Init() {
  IOSimpleTap::Init();
  id = ID::FILLED_BOXES;
  if (basket) {
    JoinHub(basket->GetNode(), iSystem);
    basket->GetNode().SetActive(currentState == kOpen);
  }
}

bool IOFilledBox::OnTap(Vec2 worldPoint, int pointerId) {
  if (basket) basket->GetNode().SetActive(currentState != kOpen);
  return IOSimpleTap::OnTap(worldPoint, pointerId);
}

void IOFilledBox::OnRestored() {
  IOSimpleTap::OnRestored();
  if (basket) basket->GetNode().SetActive(currentState == kOpen);
}

// The truck

void IOTruck_Loading::Init() {
  // It is offered what the child lets go over it, as a luggage carrier is.
  id = ID::LUGGAGECARRIER;
  loaded = true;
  thrice = 2;
  if (!anim) anim = Get<Animator>();
  hornsound = SoundManager::GetAudioKey(hornsound, "");
}

// Its own step alone: it is never carried, so the object's is not needed.
void IOTruck_Loading::IUpdate() {
  if (!cargo) return;
  // It arrives loaded: the first boxes are the room's, kept like any others.
  if (!stocked) {
    stocked = true;
    if (HeldObjects(cargo).empty()) FillSlots();
  }
  if (thrice < 0 || reloading) return;
  loaded = !HeldObjects(cargo).empty();
  if (loaded) return;
  i = 0;
  loaded = true;
  home = GetNode().Position();
  Restart(reloading, ReLoadingthetruck());
}

// Its drive moves the whole truck, from wherever it stands when the drive begins; a record of it half-way would send
// the next drive off from there, further each time.
void IOTruck_Loading::OnSaving() {
  if (reloading) GetNode().SetPosition(home);
}

bool IOTruck_Loading::OnHandleInteractee(IObject& interactee) {
  if (!interactee.As<IOFilledBox>() || !cargo || reloading) return false;
  const std::vector<Ref<IObject>> aboard = HeldObjects(cargo);
  for (const Ref<Node>& slot : slots) {
    if (!slot) continue;
    const bool taken = std::ranges::any_of(aboard, [&](const Ref<IObject>& box) {
      return box && std::abs(box->Position().x - slot->Position().x) < kSlotReach;
    });
    if (taken) continue;
    interactee.SetParent(this, cargo);
    interactee.MoveTo(slot->Position());
    return true;
  }
  return false;
}

Routine IOTruck_Loading::ReLoadingthetruck() {
  co_await Seconds(kBeforeDriving);
  if (anim) anim->Play("anim1");
  co_await Seconds(kDrivingTime);
  Loading();
  co_await Seconds(kAfterLoading);
  if (anim) anim->Play("anim0");
}

void IOTruck_Loading::Loading() {
  if (i != 0 || boxes.empty() || !cargo) return;
  FillSlots();
  ++i;
  --thrice;
}

void IOTruck_Loading::FillSlots() {
  if (boxes.empty() || !cargo) return;
  for (const Ref<Node>& slot : slots) {
    if (!slot) continue;
    const Template<IOFilledBox>& chosen = boxes[Random().Range(0, static_cast<int>(boxes.size()))];
    IOFilledBox& made = Spawn(chosen, slot->Position());
    made.GetNode().SetRotation(kNoRotation);
    made.SetParent(this, cargo);
    made.SetISystem(iSystem);
    ++made.currentState;
    made.UpdateState();
    made.TapSound();
    made.isStatic = false;
    if (made.basket) made.basket->GetNode().SetActive(false);
    instantiatedbox = made;
  }
}

void IOTruck_Loading::PlayHorn() {
  if (hornsound) PlaySound(hornsound);
}

// Sewing

void Thread_Balls::Init() {
  IOSimple::Init();
  id = ID::THREAD_BALLS;
  onReleaseFilter.AddInteractors({ID::SEWING_MACHINE});
}

void Sewing_Machine::Init() {
  IOSimple::Init();
  id = ID::SEWING_MACHINE;
  source = GetNode().Add<AudioSource>();
}

bool Sewing_Machine::OnHandleInteractee(IObject& interactee) {
  const Ref<Thread_Balls> ball = interactee.As<Thread_Balls>();
  // One ball at a time: a second would colour the first one's garment.
  if (!ball || interactee.id != ID::THREAD_BALLS || thread || !thread_slot) return false;
  Sew(*ball);
  return true;
}

void Sewing_Machine::Sew(Thread_Balls& ball) {
  thread = ball;
  ball.SetParent(this, thread_slot);
  ball.GetNode().SetLocalPosition(Vec3(0));
  ball.TouchCollider().SetEnabled(false);
  MinigameSound();
  GetAnimator().Play("anim1");
  Restart(sewing, SewedCloth(thread));
}

void Sewing_Machine::MinigameSound() {
  if (!source) return;
  source->Stop();
  if (gamesound.Key) gamesound.PlayOn(*source);
}

Routine Sewing_Machine::SewedCloth(Ref<Thread_Balls> ball) {
  co_await Seconds(kSewingTime);
  PlaySound("poof");
  Play(poof);
  if (ball && ball->colornumber >= 0 && ball->colornumber < std::ssize(clothes) && cloth_slot) {
    characters::BodyWear& made = Spawn(clothes[ball->colornumber], cloth_slot->Position());
    made.GetNode().SetRotation(kNoRotation);
    made.SetISystem(iSystem);
    made.OnReleased();
    instantiatedcloth = made;
  }
  co_await Seconds(kAfterSewing);
  GetAnimator().Play("anim0");
  if (source && source->IsPlaying()) source->Stop();
  thread = nullptr;
  if (!ball) co_return;
  // Off the machine first, so that it goes back to where it came from as any other thing thrown away does.
  ball->TouchCollider().SetEnabled(true);
  ball->SetParent(nullptr);
  ball->OnDump();
}

void Sewing_Machine::OnChildRemoved(IEntity& child) {
  if (thread && &child == thread.Get() && !sewing) thread = nullptr;
}

// A ball left on the machine when the room was left is back in its slot some frames into the visit: it is sewn then,
// so that its garment is made once.
void Sewing_Machine::IUpdate() {
  IOSimple::IUpdate();
  if (thread || !thread_slot) return;
  for (const Ref<IObject>& held : HeldObjects(thread_slot)) {
    if (const Ref<Thread_Balls> ball = held.As<Thread_Balls>()) return Sew(*ball);
  }
}

}  // namespace lumo::services
