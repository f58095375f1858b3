#include "objects/library/garden/IOButterfly.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/scene/Define.h"

namespace lumo::library {

namespace {

constexpr float kTiltDecay = 0.1F;       // each frame
constexpr float kTiltFollow = 0.2F;      // each frame
constexpr float kSlightestMove = 0.01F;  // below this a move has no heading worth following

}  // namespace

LUMO_DEFINE(IOButterfly);

void IOButterfly::Init() {
  IOSimple::Init();
  id = core::ID::BUTTERFLY;
  origZ = Position().z;
  onReleaseFilter.Reset();
}

void IOButterfly::IUpdate() {
  IOSimple::IUpdate();
  if (IsSelected() && glm::length(dragVector) > kSlightestMove) {
    tiltRotation = RotationZ(Degrees(std::atan2(-dragVector.x, dragVector.y)));
  }
  tiltRotation = Slerp(tiltRotation, kNoRotation, kTiltDecay);
  GetNode().SetLocalRotation(Slerp(GetNode().LocalRotation(), tiltRotation, kTiltFollow));
}

// It stays in the air where it is let go.
void IOButterfly::OnReleased() {
  KeepWithinRoomHeight();
  SetPosition(WithZ(Position(), origZ));
}

}  // namespace lumo::library
