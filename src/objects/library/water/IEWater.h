#pragma once

#include "core/surfaces/WaterBody.h"
#include "engine/audio/Sound.h"
#include "engine/system/Event.h"

namespace lumo::library {

/// A sea, pool or pond: what is let go in its box falls to the surface, and there floats or sinks.
class IEWater : public core::WaterBody {
  LUMO_COMPONENT(IEWater, core::WaterBody, waterLine, foam, wave, ripple, splash, waterColor, rippleSound, splashSound,
                 holds(GetNode, "children", Offered))

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(core::IEntity& child) override;
  float WaterLine() const override { return GetNode().ToWorld({0, waterLine, 0}).y; }
  void SplashWaterAtPosition(Vec3 position, float probability) override;

  /// A dropped object has reached its place at the surface.
  Event<core::IObject&> OnEnteredWater;

 private:
  float RestingHeight(const core::IObject& object) const;
  Routine FallFromAbove(float targetHeight, Ref<core::IObject> object);
  Routine SinkInteractee(Ref<core::IObject> object);
  void AddWaterVisuals(core::IObject& object) const;

  /// Whether it is still here, and no finger has caught it.
  bool IsAdrift(const Ref<core::IObject>& object) const;

  float waterLine = 0;  // local height of the surface
  Template<> foam;
  Template<> wave;
  Template<> ripple;
  Template<> splash;
  Color waterColor = kWhite;
  Sound rippleSound;
  Sound splashSound;
};

}  // namespace lumo::library
