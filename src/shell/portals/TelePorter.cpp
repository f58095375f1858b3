/*
 * Runs a gate that follows the camera: IUpdate opens it in view and closes it out of view, with
 * portalCall blocking both while it is busy. A character dropped in is shrunk by Swallow, the
 * camera zooms in, and OpenRandomScene draws a room and leaves. Arrival runs backwards: the camera
 * starts zoomed in, the gate opens, and StepOut grows each traveller back to full size.
 */
#include "shell/portals/TelePorter.h"

#include "characters/PaletteObject.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Define.h"
#include "shell/Destination.h"
#include "shell/GameManager_2.h"
#include "shell/GameSceneDataScriptable.h"

namespace lumo::shell {
namespace {

constexpr float kFullViewSize = 7.68F;
constexpr float kZoomedViewSize = 0.5F;
constexpr int kZoomFrames = 20;

// A traveller shrinks and grows in steps.
constexpr float kStepTime = 0.05F;  // seconds
constexpr float kScaleShare = 10 * kFrameTime;
constexpr float kMoveShare = 7 * kFrameTime;
constexpr float kVanishedScale = 0.1F;
constexpr float kGrownScale = 0.95F;
constexpr Vec3 kNoSize{0, 0, 1};
constexpr Vec3 kStepOut{-2, -2, -1};

void StepTowards(core::IObject& character, Vec3 scale, Vec3 localPosition) {
  // Each step covers a share of what is left, so the change slows down and never quite arrives.
  // That is why the loops stop at kVanishedScale and kGrownScale instead of the exact target.
  character.SetLocalScale(Lerp(character.GetNode().LocalScale(), scale, kScaleShare));
  character.MoveToLocal(localPosition, {.step = kMoveShare});
}

}  // namespace

LUMO_DEFINE(TelePorter);

void TelePorter::Init() {
  Base::Init();
  for (const Ref<Node>& effect : {particleEffect, particleEffectClosed, openParticleEffect}) effect->SetActive(false);
}

void TelePorter::IUpdate() {
  Base::IUpdate();
  if (portalCall || iSystem->IsInsideCamera(Position()) == IsOpen()) return;
  Restart(gateRoutine, IsOpen() ? Close() : Open());
}

Routine TelePorter::Open() {
  portalCall = true;
  particleEffectClosed->SetActive(false);
  particleEffect->SetActive(true);
  co_await Seconds(3);
  openParticleEffect->SetActive(true);
  // The gate counts as open from here, and the last second only lets the opening effect run out.
  // Close may start within that second, so it hides the same effect itself.
  portalCall = false;
  co_await Seconds(1);
  particleEffect->SetActive(false);
}

Routine TelePorter::Close() {
  portalCall = true;
  particleEffectClosed->SetActive(true);
  co_await Seconds(1);
  openParticleEffect->SetActive(false);
  particleEffect->SetActive(false);
  // IsOpen is already false, but portalCall holds off a new opening until the closing effect has
  // had its time.
  co_await Seconds(2);
  portalCall = false;
}

// Leaving

bool TelePorter::OnHandleInteractee(IObject& interactee) {
  if (portalCall || interactee.Bottom() < Bottom() || interactee.id != core::ID::CHARACTER) return false;
  // Set before the routine starts, so that no second character gets in and IUpdate leaves the gate
  // alone.
  portalCall = true;
  interactee.SetParent(this);
  Start(Swallow(interactee));
  return true;
}

Routine TelePorter::Swallow(Ref<IObject> character) {
  // Pulled out half way, it would stay small for good.
  character->ToggleAllColliders(false);
  PlaySound("teleport");
  while (character->GetNode().LocalScale().x > kVanishedScale) {
    StepTowards(*character, kNoSize, {0, 0, -1});
    co_await Seconds(kStepTime);
  }
  co_await Seconds(kStepTime);
  co_await Zoom(0, 1);
  OpenRandomScene();
}

void TelePorter::OpenRandomScene() {
  GameSceneDataScriptable& tables = GameManager_2::Instance().GameSceneData();
  const IslandNames here = SceneConfigHelper::GetWorldName(iSystem->configData);
  // Each failed draw is repeated with fewer islands listed: first this one and lastVisitIsland,
  // then this one, then none.
  std::optional<Destination> room = DrawDestination(tables, {here, tables.lastVisitIsland});
  if (!room) room = DrawDestination(tables, {here});
  if (!room) room = DrawDestination(tables);
  if (!room) return;
  islanName = room->island;
  bundleName = room->bundleName;
  sceneID = sceneName = room->sceneName;
  // Written only after the draws, which need the previous value; the next gate will find this
  // island here.
  tables.lastVisitIsland = here;
  Base::OpenRandomScene();
}

Routine TelePorter::Zoom(float from, float to) {
  for (int frame = 1; frame <= kZoomFrames; ++frame) {
    // Counting from 1 makes the last frame land exactly on the target: 0.05 after one frame, 1
    // after twenty. OnLateUpdate relies on reaching exactly 0 to let go of the camera.
    SetCloseness(Lerp(from, to, static_cast<float>(frame) / kZoomFrames));
    co_await NextFrame();
  }
}

void TelePorter::SetCloseness(float share) {
  closeness = share;
  iSystem->Camera->orthographicSize = Lerp(kFullViewSize, kZoomedViewSize, closeness);
}

// After the hub has placed the camera, which by itself cannot get to a gate near the room's end.
void TelePorter::OnLateUpdate() {
  if (closeness == 0) return;
  const Vec3 usual = iSystem->cameraPosition;
  // Only x and y move towards the gate; the camera keeps its usual depth.
  iSystem->Camera->GetNode().SetLocalPosition(Lerp(usual, WithZ(Position(), usual.z), closeness));
}

// Arriving

void TelePorter::PortalOut(characters::PaletteObject& character, const Json& node) {
  Base::PortalOut(character, node);
  SetCloseness(1);
}

Routine TelePorter::OnSceneLoad(Ref<characters::PaletteObject> character) {
  co_await Base::OnSceneLoad(character);
  // The first traveller to get here opens the gate and starts the zoom; later ones wait for the
  // same zoom.
  if (!zoomOut) {
    Restart(gateRoutine, Open());
    zoomOut = Start(Zoom(1, 0));
  }
  co_await zoomOut;
  co_await StepOut(character);
}

Routine TelePorter::StepOut(Ref<IObject> character) {
  co_await WaitUntil([this] { return IsOpen(); });
  co_await Seconds(kStepTime);
  const Vec3 fullSize(iSystem->CharScale, iSystem->CharScale, 1);
  // Taken once, before the loop, because the traveller's own position changes with each step.
  const Vec3 target = character->LocalPosition() + kStepOut;
  character->SetLocalScale(kNoSize);
  character->GetNode().SetActive(true);
  character->ToggleAllColliders(false);
  PlaySound("teleport");
  while (character->GetNode().LocalScale().x < kGrownScale * fullSize.x) {
    StepTowards(*character, fullSize, target);
    co_await Seconds(kStepTime);
  }
  // The loop ends at 95 percent of full size, so the rest is set outright.
  character->SetLocalScale(fullSize);
  character->ToggleAllColliders(true);
  // Still busy, or it would swallow the traveller again.
  const bool wasBusy = std::exchange(portalCall, true);
  character->OnReleased();
  // Puts back the earlier value, not plain false, since the gate may be opening or closing
  // meanwhile.
  portalCall = wasBusy;
}

}  // namespace lumo::shell
