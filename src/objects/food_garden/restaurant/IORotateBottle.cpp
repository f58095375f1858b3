/*
 * Tips a held bottle and pours from it while a liquid carrier touches its small lid collider. Init
 * builds the stream, lid and sound nodes switched off; taking the bottle activates the lid, and
 * IUpdate then looks at what touches it to show or stop the stream. A release that the base class
 * answers switches all three off and restores the rotation.
 */
#include "objects/food_garden/restaurant/IORotateBottle.h"

#include <algorithm>

#include "core/entities/Overlaps.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "objects/library/liquids/IOGlass.h"

namespace lumo::restaurant {

using namespace core;
using library::IOGlass;
using library::IOLiquidCarrier;

LUMO_DEFINE(IORotateBottle);

namespace {

constexpr float kTipped = 120;        // degrees, while it is held
constexpr int kSightingsToStop = 50;  // of other things under the lid, before the stream stops
constexpr float kLidSize = 0.2F;

}  // namespace

void IORotateBottle::Init() {
  IOSimple::Init();
  onReleaseFilter.AddInteractors({ID::GLASS, ID::WALL});
  // Kept so that a release brings back the angle the bottle was placed at, which need not be
  // upright.
  startRotation = GetNode().Rotation();
  if (waterfall) {
    waterFall = waterfall.Instantiate({.parent = GetNode()});
    waterFall->SetLocalRotation(RotationZ(waterFallZ));
    for (const Ref<SpriteRenderer>& stream : waterFall->GetAllInChildren<SpriteRenderer>(Search::All)) {
      stream->color = liquidColor;
    }
    waterFall->SetActive(false);
  }
  lid = Node::Create("LidCollider", GetNode());
  lid->SetLocalPosition(lidPosition);
  lidCollider = lid->Add<Collider>();
  lidCollider->SetSize(Vec2(kLidSize));
  lid->SetActive(false);
  pourSound = SoundManager::GetAudioKey(pourSound, "pour");
  CreateChildSound();
}

void IORotateBottle::CreateChildSound() {
  soundObj = Node::Create("Sound", GetNode());
  Ref<AudioSource> source = soundObj->Add<AudioSource>();
  source->clip = pourSound;
  source->loop = true;
  // No call here plays the clip: it starts when ShowStream activates the node, and looping carries
  // it on until the node is switched off.
  source->playOnAwake = true;
  soundObj->SetActive(false);
}

void IORotateBottle::ShowStream(bool shown) const {
  if (waterFall) waterFall->SetActive(shown);
  if (soundObj) soundObj->SetActive(shown);
}

bool IORotateBottle::IsPouring() const { return waterFall && waterFall->IsActiveSelf(); }

Ref<IObject> IORotateBottle::OnPointerDown(Vec2 worldPoint, int pointerId) {
  selected = true;
  const Ref<IObject> taken = IOSimple::OnPointerDown(worldPoint, pointerId);
  // A refused press leaves the bottle untipped and its lid off, and an inactive lid keeps IUpdate
  // from pouring.
  if (!taken) return taken;
  if (lid) lid->SetActive(true);
  if (waterFall) waterFall->SetLocalPosition(flowAnimation);
  GetNode().SetRotation(RotationZ(kTipped));
  return taken;
}

void IORotateBottle::IUpdate() {
  IOSimple::IUpdate();
  if (!selected || !lidCollider || !lid->IsActiveSelf()) return;
  for (const Ref<IEntity>& entity : EntitiesTouching(*this, *lidCollider)) {
    if (const Ref<IOLiquidCarrier> carrier = entity.As<IOLiquidCarrier>()) {
      liquidCarrier = carrier;
      ShowStream(true);
      carrier->FillLiquid(this, 1);
      // The colour alone would leave the glass as low as it was: its level rises too, once a pour.
      if (const Ref<IOGlass> glass = carrier.As<IOGlass>(); glass && std::ranges::find(risen, glass) == risen.end()) {
        risen.push_back(glass);
        if (!glass->isFilled()) glass->Start(glass->FillIt());
      }
      // Counts sightings, not frames: a carrier sets it back to 0, and the 51st other sighting
      // after that stops the stream. Two other things under the lid get there in 26 updates.
      counter = 0;
    } else if (++counter > kSightingsToStop) {
      ShowStream(false);
    }
  }
}

Ref<IObject> IORotateBottle::OnPointerUp(Vec2 worldPoint, int pointerId) {
  selected = false;
  const Ref<IObject> answer = IOSimple::OnPointerUp(worldPoint, pointerId);
  if (answer) {
    // The next pour may raise the same glasses again.
    risen.clear();
    if (lid) lid->SetActive(false);
    ShowStream(false);
    GetNode().SetRotation(startRotation);
  }
  return answer;
}

}  // namespace lumo::restaurant
