#include "objects/care_home/apartment/Parcels.h"

#include "core/sound/SoundManager.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "objects/library/gifts/NewGift.h"

namespace lumo::apartment {

using namespace core;

namespace {

constexpr int kClosed = 0;
constexpr int kOpen = 1;
constexpr int kShortestWait = 10;  // seconds before the bell, both included
constexpr int kLongestWait = 14;

}  // namespace

LUMO_DEFINE(DeliveredParcel);
LUMO_DEFINE(IOParcel);

void DeliveredParcel::OnChildRemoved(IEntity& /*child*/) { gift = nullptr; }

void IOParcel::Init() {
  IOAnimatedDoor::Init();
  bellsound = SoundManager::GetAudioClip(doorbell.Key());
  if (currentState == kClosed) Restart(cor1, RingDoorBell());
}

bool IOParcel::OnTap(Vec2 worldPoint, int pointerId) {
  IOAnimatedDoor::OnTap(worldPoint, pointerId);
  if (currentState == kClosed) {
    Restart(cor1, RingDoorBell());
  } else if (currentState == kOpen) {
    cor1.Stop();
    cor.Stop();
    delivered = false;
  }
  return false;
}

Routine IOParcel::RingDoorBell() {
  co_await NextFrame();
  randomtime = Random().Range(kShortestWait, kLongestWait + 1);
  co_await Seconds(static_cast<float>(randomtime));
  // A delivery that has finished still counts until the door is opened.
  if (cor || delivered || (giftpos && giftpos->gift)) co_return;
  cor = Start(PlaceGiftBox());
  PlaySound(bellsound);
}

Routine IOParcel::PlaceGiftBox() {
  delivered = true;
  co_await NextFrame();
  if (giftbox.empty() || !giftpos) co_return;
  random = Random().Range(0, static_cast<int>(giftbox.size()));
  // Stock of the door's: the room keeps it once a child has picked it up.
  const Ref<library::NewGift> box = SpawnStock(giftbox[random], giftpos->Position());
  // Held by the spot, so that taking it away clears the spot.
  box->SetParent(giftpos);
  instantiategift = box;
  co_await Seconds(1);
  cor1.Stop();
  // Taken away or thrown out within that second, it is no longer the spot's.
  if (box && giftpos && box->GetNode().Parent().Get() == &giftpos->GetNode()) giftpos->gift = box;
}

}  // namespace lumo::apartment
