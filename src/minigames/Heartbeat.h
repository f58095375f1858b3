#pragma once

#include <vector>

#include "core/entities/IOSimple.h"

namespace lumo {
class LineRenderer;
}

namespace lumo::minigames {

class WaveformSlider;

/// The heartbeat monitor. Its trace beats on, and is the noisier the further its slider stands from a hidden target;
/// near the target it is clean. A tap hides a new target and puts the slider somewhere else.
class WaveForms : public core::IOSimple {
  LUMO_COMPONENT(WaveForms, IOSimple, count, slider)

 public:
  static constexpr float kStep = 0.1F;       // seconds between two steps of the trace
  static constexpr float kClean = 0.15F;     // the nearest that still gives noise
  static constexpr float kMostNoise = 0.5F;  // the noise of a slider far off

  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Routine Move();
  void SetDistortion(float value);

  /// The noise for a slider so far from its target.
  static float DistortionFor(float distance);

  int count = 25;
  std::vector<float> heartBeat;
  std::vector<Vec2> pos;
  Ref<LineRenderer> lineRenderer;
  Ref<WaveformSlider> slider;
  float distortion = 0;
};

/// The monitor's slider, moved sideways within its groove.
class WaveformSlider : public core::IOSimple {
  LUMO_COMPONENT(WaveformSlider, IOSimple, area, wave)

 public:
  void Init() override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;
  /// Stays in its groove when let go.
  void OnReleased() override;

  /// Hides a new target and moves to somewhere in the groove.
  void SetPosition();

  Ref<Collider> area;
  float areaBoundsMinX = 0;
  float areaBoundsMaxX = 0;
  float areaBoundsMinY = 0;
  float areaBoundsMaxY = 0;
  Ref<WaveForms> wave;
  float solution = 0;

 private:
  void ReadBounds();

  Ref<Node> home;  // the monitor
  float homeZ = 0;
};

}  // namespace lumo::minigames
