#include "objects/transport/hangar/HangarTool.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"

namespace lumo::hangar {

using namespace core;

namespace {

constexpr float kHomeGlide = 3 * kFrameTime;  // of the way a frame: about a third of a second

}  // namespace

LUMO_DEFINE(HangarTool);

void HangarTool::Init() {
  HoverTool::Init();
  if (!animator) animator = Get<Animator>();
  initPos = Position();
  if (goesHome) {
    // It only ever goes to a character's hand or over what it works on.
    onReleaseFilter.Reset();
    onReleaseFilter.AddInteractors({targetKind, ID::CHARACTER_HAND});
    isWallMount = true;
    station = GetNode().Parent();
    homeLocal = LocalPosition();
  }
}

bool HangarTool::IsHome() const { return goesHome && GetNode().Parent() == station; }

void HangarTool::IUpdate() {
  if (!isHovering) {
    Idle();
  } else if (HasTarget()) {
    Work();
  }
  HoverTool::IUpdate();
}

// Only a finger's drag makes it work: the glide home may pass over the plane too.
bool HangarTool::OnHoverEnter(IEntity& interactor) {
  isHovering = IsSelected() && interactor.id == targetKind && Take(interactor);
  return isHovering;
}

bool HangarTool::OnHover(IEntity& interactor) {
  if (!IsSelected() || interactor.id != targetKind) return false;
  isHovering = true;
  return true;
}

Ref<IObject> HangarTool::OnPointerUp(Vec2 worldPoint, int pointerId) {
  if (pointerId != draggingPointerId) return HoverTool::OnPointerUp(worldPoint, pointerId);
  isHovering = false;
  const Ref<IObject> released = HoverTool::OnPointerUp(worldPoint, pointerId);
  // Let go first: a move started while it is still held would find its partner again on the way.
  isHovering = false;
  if (goesHome && !parent) GoHome();
  return released;
}

void HangarTool::GoHome() {
  // Its station may have gone with the room's furniture; then it comes to rest where it was at the start.
  const Vec3 home = station ? station->ToWorld(homeLocal) : initPos;
  MoveTo(home, {.step = kHomeGlide, .OnFinish = [](IObject& tool) {
                  // A part of its station again, so that the station's record keeps it and nothing else does.
                  auto& self = static_cast<HangarTool&>(tool);
                  if (self.station && !self.parent) {
                    self.GetNode().SetParent(self.station);
                    self.SetLocalPosition(self.homeLocal);
                  }
                }});
}

void HangarTool::OnReleased() {
  if (!goesHome || !iSystem) return HoverTool::OnReleased();
  // Only a hand keeps it from going home.
  for (const Ref<IEntity>& entity : GetCastedInteractors()) {
    if (entity->id == ID::CHARACTER_HAND && SettleOn(*entity)) return;
  }
  hoverInteractor = nullptr;
}

void HangarTool::PlayWorkSound(const Sound& sound) const {
  if (!iSystem->Audio->IsPlaying()) PlaySound(sound);
}

void HangarTool::PlayState(int state) const {
  if (animator) animator->Play("anim" + std::to_string(state));
}

}  // namespace lumo::hangar
