#pragma once

#include "core/entities/IObject.h"
#include "engine/audio/Sound.h"

namespace lumo::library {
class IOChair;
}

namespace lumo::services {

/// The window onto the sky inside a telescope: it travels six times as far as the finger, and glides to a stop.
class TelescopeLens : public Component {
  LUMO_COMPONENT(TelescopeLens, Component, localZ)

 public:
  static constexpr Vec2 kReach{30, 21};  // how far it may travel from the middle, each way

  void OnPointerDown(Vec2 point);
  void OnPointerDrag(Vec2 point);
  void OnPointerUp(Vec2 /*point*/) {}
  void IUpdate();  // NOLINT(bugprone-virtual-near-miss): driven by the telescope

  float localZ = 0;
  Vec2 lastTouch{0};
  Vec2 currentTouch{0};
  Vec2 targetPosition{0};
  Vec2 currentVel{0};
};

/// A telescope with a seat: once someone has sat down, the camera dives into the eyepiece and opens a view of space in
/// which the lens can be dragged about. Its cancel control brings the camera back out.
class IOTelescope : public core::IObject {
  LUMO_COMPONENT(IOTelescope, IObject, lens, solarBG, cancelBtn, telescopeLens, chair, zoomInSound, zoomOutSound,
                 CloseTelescope)

 public:
  static constexpr float kCameraSize = 5.76F;  // half the view's height, as the room has it
  static constexpr float kDivedSize = 0.5F;
  static constexpr float kViewDepth = -41.5F;  // of its touch shape while the view is open, behind the cross

  void Init() override;
  void IUpdate() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDrag(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  bool OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) override { return true; }

  void LookIntoTelescope(IObject& interactee);
  void CloseTelescope();
  void UpdateTelescopeState();
  bool IsZooming() const { return static_cast<bool>(zooming); }

  Ref<Node> lens;
  Ref<Node> solarBG;
  Ref<Node> cancelBtn;
  Ref<TelescopeLens> telescopeLens;
  Ref<library::IOChair> chair;
  Sound zoomInSound;
  Sound zoomOutSound;
  bool isTelescopeActive = false;

 private:
  Routine ZoomIn();
  Routine ZoomOut();
  Routine FadeInOutCamera(bool fadeIn);

  RoutineHandle zooming;
};

}  // namespace lumo::services
