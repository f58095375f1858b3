#pragma once

#include <functional>
#include <vector>

#include "core/entities/IObject.h"
#include "engine/animation/Easing.h"

namespace lumo {
class Collider;
}

namespace lumo::garden {

/// Something that watering acts on: a farm bed, a patch of grass.
class IGrowingField {
 public:
  virtual ~IGrowingField() = default;
  virtual bool IsFieldReady() const = 0;
  /// What grows there is complete.
  virtual bool IsPlantReady() const = 0;
  /// One frame of digging; true on the frame the ground becomes ready.
  virtual bool PrepareField() = 0;
  /// One frame of watering; true when growth is complete.
  virtual bool CultivateGrowable() = 0;
  virtual void ResetField() = 0;
};

/// Something that grows while it is watered.
class IGrowable {
 public:
  virtual ~IGrowable() = default;
  virtual bool GrowthStarted() const = 0;
  virtual bool GrowthCompleted() const = 0;
  /// What it bears, once complete; empty before.
  virtual std::vector<Ref<core::IObject>> GetEatableOutput() = 0;
  /// One frame of watering.
  virtual void Grow() = 0;
};

/// Something that can be cut back.
class IPlantTrim {
 public:
  virtual ~IPlantTrim() = default;
  /// One frame of trimming; true when nothing is left to trim.
  virtual bool Trim() = 0;
};

/// Waters a list of fields at once.
class ISprinkler {
 public:
  virtual ~ISprinkler() = default;
  virtual const std::vector<Ref<IGrowingField>>& growingFields() const = 0;
  /// One frame of watering for each of them.
  virtual void Watering() = 0;
};

/// Eases a scale from one size to another at `rate` (1 / seconds), with actions at the start and at the end.
Routine ScaleRoutine(Ref<Node> target, Vec3 from, Vec3 to, float rate, Ease ease, std::function<void()> onStart = {},
                     std::function<void()> onEnd = {});

/// A garden tool works where a reach of its own touches while it is held, and is touched by its usual box otherwise.
/// The reach is an inactive child whose box and place the interactee box takes at pick-up.
void UseReach(core::IObject& tool, const Ref<Collider>& reach);
void UseTouchShape(core::IObject& tool);

/// Whether the tool's interactee box overlaps the partner's main box, strictly on both axes.
bool ReachOverlaps(const core::IObject& tool, const core::IEntity& partner);

}  // namespace lumo::garden
