#include "objects/transport/hangar/Plane.h"

#include <algorithm>
#include <string>

#include "characters/CharacterBehaviour.h"
#include "core/surfaces/LetFall.h"
#include "core/systems/IInputSystem.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "objects/library/wrappers/IOWrapper.h"
#include "palette/BatchPaletteContent.h"
#include "palette/CharacterPalette.h"

namespace lumo::hangar {

using namespace core;

namespace {

constexpr float kArrivalWait = 5;    // seconds before a new plane rolls in
constexpr float kClosingWait = 4;    // after the door has closed behind it
constexpr float kGlideWait = 0.05F;  // between the steps of a glide
constexpr float kCloseEnough = 0.1F;
constexpr float kDirtGone = 0.001F;
constexpr float kPatchGone = 0.1F;  // a patch thinner than this vanishes at once
constexpr float kFoamWashRate = 0.3F;
constexpr float kFoamFull = 0.99F;
constexpr float kPatchFull = 0.9F;

}  // namespace

LUMO_DEFINE(IOAirplane);
LUMO_DEFINE(IoShutter);

void HandBackCharacters(const Node& vehicle, const Ref<InteractiveSystem>& hub) {
  const Ref<palette::CharacterPalette> drawer = hub ? palette::CharacterPalette::Of(hub) : nullptr;
  for (const Ref<characters::CharacterBehaviour>& character :
       vehicle.GetAllInChildren<characters::CharacterBehaviour>(Search::All)) {
    if (drawer && drawer->content && drawer->content->OnCharacterDropped(character)) continue;
    // Without a drawer to take them, they get out where they are.
    LetLoose(*character);
  }
}

void IOAirplane::Init() {
  id = ID::AIRPLANE;
  // The depth that it was given stays, so that it keeps its place among what stands on the floor.
  initPos = Position();
  planeParent = GetNode().Parent() ? GetNode().Parent()->GetInParents<library::IOWrapper>() : nullptr;
  ShowFoam(false);
}

void IOAirplane::ShowFoam(bool show) {
  for (const Ref<SpriteRenderer>& foam : foamSprite) {
    if (!foam) continue;
    foam->color.a = 0;
    foam->GetNode().SetActive(show);
  }
}

void IOAirplane::SetDriven(bool driven) {
  isDriven = driven;
  if (driven && IsSelected() && iSystem && iSystem->iInputSystem)
    iSystem->iInputSystem->ReleasePointer(draggingPointerId);
}

Ref<IObject> IOAirplane::OnPointerDown(Vec2 worldPoint, int pointerId) {
  return isDriven ? nullptr : IOSimple::OnPointerDown(worldPoint, pointerId);
}

Vec3 IOAirplane::OnPositionUpdate(Vec3 newPosition) {
  const float left = leftSide ? leftSide->Position().x : newPosition.x;
  const float right = RightSide ? RightSide->Position().x : newPosition.x;
  newPosition.x = std::clamp(newPosition.x, std::min(left, right), std::max(left, right));
  newPosition.y = initPos.y;
  newPosition.z = initPos.z;
  return IOSimple::OnPositionUpdate(newPosition);
}

// A part's record keeps the pose, but only the plane itself goes back to where it was slid.
void IOAirplane::FromJSON(const Json& record) {
  if (record["pos"].IsNull()) return;
  float x = record["pos"].AsVec3().x;
  if (leftSide && RightSide) x = std::clamp(x, leftSide->Position().x, RightSide->Position().x);
  GetNode().SetPosition({x, Position().y, Position().z});
}

void IOAirplane::OnReleased() {
  IOSimple::OnReleased();
  if (!planeParent) return;
  // Back in its wrapper as one of its parts, not as something put on it, so that the wrapper's record keeps it.
  SetParent(nullptr);
  GetNode().SetParent(planeParent->GetNode());
}

Routine IOAirplane::FadeOut() {
  while (dirtAlpha > kDirtGone || isFoamOn) {
    if (dirtAlpha > kDirtGone) {
      for (const Ref<SpriteRenderer>& dust : dustSprite) {
        if (dust) dust->color.a = dust->color.a > kPatchGone ? dirtAlpha : 0;
        co_await NextFrame();
      }
      dirtAlpha -= kFrameTime;
    }
    if (isFoamOn) {
      for (const Ref<SpriteRenderer>& foam : foamSprite) {
        if (!foam) continue;
        foam->color.a = foam->color.a > kPatchGone ? foam->color.a - kFoamWashRate * kFrameTime : 0;
      }
      co_await NextFrame();
    }
    co_await NextFrame();
  }
}

Routine IOAirplane::FoamAlpha() {
  isFoamOn = true;
  for (const Ref<SpriteRenderer>& foam : foamSprite) {
    if (foam) foam->GetNode().SetActive(true);
    co_await NextFrame();
  }
  while (foamAlpha < kFoamFull) {
    for (const Ref<SpriteRenderer>& foam : foamSprite) {
      if (foam) foam->color.a = foam->color.a < kPatchFull ? foam->color.a + kFrameTime : 1;
      co_await NextFrame();
    }
    foamAlpha += kFrameTime;
    co_await NextFrame();
  }
}

void IoShutter::Init() {
  id = ID::SHUTTER;
  animator = Get<Animator>();
  // The touch shape that it was made with, for while it is on screen.
  Node& saved = Node::Create("Main Touch Collider", GetNode());
  saved.SetActive(false);
  firstCollid = saved.Add<Collider>();
  firstCollid->CopyFrom(TouchCollider());
}

void IoShutter::IUpdate() {
  if (firstCollid && secondCollid && iSystem) {
    const bool onScreen = std::abs(Position().x - iSystem->cameraPosition.x) < iSystem->cameraSize.x / 2;
    TouchCollider().CopyFrom(onScreen ? *firstCollid : *secondCollid);
  }
  IObject::IUpdate();
}

bool IoShutter::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (instantiating) return true;
  state = state == 1 ? 0 : state + 1;
  PlayState();
  if (state == 1) {
    // A plane kept with the room is this door's too, or a second one would come in beside it.
    if (!instance) instance = FindPlane();
    if (instance) instance->SetDriven(true);
    planeParent = instance ? instance->GetNode().GetInParents<library::IOWrapper>() : nullptr;
    instantiating = Start(instance ? FlyAirplane() : Airport());
  }
  return true;
}

Ref<IOAirplane> IoShutter::FindPlane() const {
  for (const Ref<IObject>& object : iSystem->Objects()) {
    if (const Ref<IOAirplane> plane = object.As<IOAirplane>(); plane && !plane->GetNode().IsDoomed()) return plane;
  }
  return nullptr;
}

void IoShutter::OnRestored() {
  PlayState();
  Restart(settling, StandPlaneInside());
}

// A roll-in is not kept: a plane that the room was left with outside, or on its way in, stands inside, and the door is
// shut behind it. The plane may be read after the door, so this waits until the whole room is back.
Routine IoShutter::StandPlaneInside() {
  co_await WaitUntil([this] { return !iSystem || (!iSystem->IsRestoring() && !iSystem->IsRestoringRecords()); });
  const Ref<IOAirplane> plane = FindPlane();
  if (!plane || !ends || instantiating) co_return;
  const Ref<library::IOWrapper> wrapper = plane->GetNode().GetInParents<library::IOWrapper>();
  IObject& whole = wrapper ? static_cast<IObject&>(*wrapper) : *plane;
  if (whole.Position().x >= ends->Position().x - kCloseEnough) co_return;
  whole.SetPosition(WithX(whole.Position(), ends->Position().x));
  state = 0;
  PlayState();
}

void IoShutter::PlayState() const {
  if (animator) animator->Play("anim" + std::to_string(state));
}

Routine IoShutter::Airport() {
  if (!airport || !starts || !ends) {
    instantiating = {};
    co_return;
  }
  library::IOWrapper& wrapper = Spawn(airport, starts->Position());
  planeParent = wrapper;
  instance = wrapper.GetNode().GetInChildren<IOAirplane>();
  if (instance) instance->SetDriven(true);
  co_await Seconds(kArrivalWait);
  if (planeParent) {
    planeParent->SetPosition(starts->Position());
    while (planeParent && ends->Position().x - kCloseEnough > planeParent->Position().x) {
      planeParent->MoveTo(ends->Position(), {.step = kFrameTime});
      co_await Seconds(kGlideWait);
    }
  }
  if (instance) instance->SetDriven(false);
  state = std::max(0, state - 1);
  PlayState();
  co_await Seconds(kClosingWait);
  instantiating = {};
}

Routine IoShutter::FlyAirplane() {
  const Ref<IOAirplane> plane = instance;
  if (mainExit) {
    plane->RightSide = mainExit;
    while (plane && mainExit->Position().x - kCloseEnough > plane->Position().x) {
      plane->MoveTo(mainExit->Position(), {.step = kFrameTime});
      co_await Seconds(kGlideWait);
    }
  }
  if (planeParent) {
    HandBackCharacters(planeParent->GetNode(), iSystem);
    planeParent->GetNode().Destroy();
  } else if (plane) {
    HandBackCharacters(plane->GetNode(), iSystem);
    plane->GetNode().Destroy();
  }
  instance = nullptr;
  planeParent = nullptr;
  // Taps wait for the new plane, whose roll-in clears the handle at its end.
  instantiating = Start(Airport());
}

}  // namespace lumo::hangar
