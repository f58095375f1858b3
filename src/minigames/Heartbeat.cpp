#include "minigames/Heartbeat.h"

#include <algorithm>
#include <cmath>

#include "core/ID.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::minigames {

LUMO_DEFINE(WaveForms);
LUMO_DEFINE(WaveformSlider);

// The monitor

void WaveForms::Init() {
  count = std::max(count, 11);  // the beat needs its first eleven samples
  heartBeat.assign(count, 0);
  heartBeat[1] = 1;
  heartBeat[2] = -0.5F;
  heartBeat[9] = 0.5F;
  heartBeat[10] = -0.25F;
  pos.assign(count, Vec2(0));
  lineRenderer = GetNode().GetOrAdd<LineRenderer>();
  lineRenderer->points = pos;
  // The groove is read before the first target is hidden in it.
  if (slider) slider->SetPosition();
  Start(Move());
}

bool WaveForms::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (slider) slider->SetPosition();
  return true;
}

Routine WaveForms::Move() {
  int t = 0;
  while (true) {
    for (int j = 0; j < count; ++j) {
      const float beat = heartBeat[(j + t) % count];
      const float noise = Random().Range(-0.5F, 0.5F);
      pos[j] = Vec2(static_cast<float>(j) * 0.1F, std::clamp(beat + (distortion * noise) - 0.2F, -1.0F, 1.0F));
    }
    t = (t + 1) % count;
    lineRenderer->points = pos;
    co_await Seconds(kStep);
  }
}

void WaveForms::SetDistortion(float value) { distortion = DistortionFor(value); }

float WaveForms::DistortionFor(float distance) {
  const float d = std::clamp(distance, 0.0F, kMostNoise);
  return d < kClean ? 0 : d;
}

// The slider

void WaveformSlider::Init() {
  id = core::ID::WAVEFORMSLIDER;
  home = GetNode().Parent();
  homeZ = Position().z;
  ReadBounds();
}

void WaveformSlider::OnReleased() {
  if (!home) return;
  GetNode().SetParent(home);
  const Vec3 at = Position();
  GetNode().SetPosition(Vec3(at.x, at.y, homeZ));
}

void WaveformSlider::ReadBounds() {
  if (!area) return;
  const Rect bounds = area->ShapeBounds();
  areaBoundsMinX = bounds.min.x;
  areaBoundsMaxX = bounds.max.x;
  areaBoundsMinY = bounds.min.y;
  areaBoundsMaxY = bounds.max.y;
}

void WaveformSlider::SetPosition() {
  // The monitor may ask before this has been set up.
  if (areaBoundsMaxX <= areaBoundsMinX) ReadBounds();
  solution = Random().Range(areaBoundsMinX + 0.5F, areaBoundsMaxX - 0.5F);
  const Vec3 at = Position();
  GetNode().SetPosition(Vec3(Random().Range(areaBoundsMinX, areaBoundsMaxX), at.y, at.z));
  if (wave) wave->SetDistortion(std::abs(Position().x - solution));
}

Vec3 WaveformSlider::OnPositionUpdate(Vec3 newPosition) {
  newPosition.x = std::clamp(newPosition.x, areaBoundsMinX, areaBoundsMaxX);
  newPosition.y = std::clamp(newPosition.y, areaBoundsMinY, areaBoundsMaxY);
  // Judged from where it stood before this step, as the monitor lags a step behind the finger.
  if (wave) wave->SetDistortion(std::abs(Position().x - solution));
  return IObject::OnPositionUpdate(newPosition);
}

}  // namespace lumo::minigames
