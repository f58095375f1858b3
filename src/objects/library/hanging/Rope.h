#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace lumo {
class LineRenderer;
}

namespace lumo::library {

/// A cord that sags between two moving points, drawn by its object's LineRenderer.
class Rope : public Component {
  LUMO_COMPONENT(Rope, Component, startpoint, endpoint, ropeSegLen, segmentLength, lineWidth, localZ)

 public:
  void OnStart() override;
  void OnFixedUpdate() override { Simulate(); }
  void OnLateUpdate() override { DrawRope(); }

 private:
  struct RopeSegment {
    Vec2 posNow;
    Vec2 posOld;
  };

  void Simulate();
  void ApplyConstraint(Vec2 start, Vec2 end);
  void DrawRope();

  Ref<Node> startpoint;
  Ref<Node> endpoint;
  float ropeSegLen = 0.25F;  // between neighbouring points
  int segmentLength = 20;    // the number of points
  float lineWidth = 0.1F;
  float localZ = 0;

  Ref<LineRenderer> lineRenderer;
  std::vector<RopeSegment> ropeSegments;
};

}  // namespace lumo::library
