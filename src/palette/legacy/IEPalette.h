#pragma once

#include <vector>

#include "core/entities/IObject.h"
#include "palette/StripScroll.h"

namespace lumo::palette {

/// One category of the object drawer.
struct Object_Category {
  LUMO_RECORD(Object_Category, prefabs)

  std::vector<Template<core::IObject>> prefabs;
};

/// The older drawer: a single row of real objects, which goes along from scene to scene.
class IEPalette : public core::IObject {
  LUMO_COMPONENT(IEPalette, core::IObject, prefabs, allObj, contents, IsCreateMode, isShowing, showPosition,
                 hidePosition, showCameraOffset, contentHideOffset, offsetBetweenObjects, verticalAlignment,
                 toggleButton, TogglePalette, PalBtn)

 public:
  static constexpr float DRAG_THRESHOLD = 0.5F;  // how far up a finger pulls something out

  static Ref<IEPalette> Instance() { return InstanceOf<IEPalette>(); }

  void OnCreate() override;
  void OnDisable() override;
  void Init() override;
  void IUpdate() override;

  /// Joins that hub, under its camera.
  void SwitchISystem(core::InteractiveSystem& hub);

  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDrag(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  bool OnHandleInteractee(IObject& interactee) override;

  void AddIObject(IObject& object, int index);
  void RemoveIObject(IObject& object);
  void UpdatePositions(const core::LerpFunction& lerp);
  Ref<IObject> GetDragObject(Vec2 worldPoint) const;

  void TogglePalette(bool lerp);

  /// Fills the row with that category.
  void PalBtn(int index);

  std::vector<Ref<IObject>> list;
  bool isShowing = false;
  Vec2 camOffset{0};

 private:
  void Fill(const std::vector<Template<IObject>>& templates, Vec3 position);
  void FitToView();
  void LayOutFromLeft(const core::LerpFunction& lerp);
  void LayOutCentred(const core::LerpFunction& lerp);
  Ref<IObject> PullOut(Vec2 worldPoint, int pointerId);

  Vec3 DrawerPlace() const;
  float CameraPlace() const { return isShowing && !IsCreateMode ? showCameraOffset : 0; }
  float RowPlace() const { return isShowing ? contentShowOffset : contentHideOffset; }

  /// Answers whether the drawer, the camera and the row have all arrived.
  bool SlideBy(float distance);
  Routine Slide();

  /// A height in the world as a height in the row.
  float gTl(float y) const { return contents->ToLocal({0, y, 0}).y; }

  std::vector<Template<IObject>> prefabs;  // of play mode
  std::vector<Object_Category> allObj;     // of create mode
  Ref<Node> contents;
  bool IsCreateMode = false;
  Vec2 showPosition{0};
  Vec2 hidePosition{0, -10};
  float showCameraOffset = 0;
  float contentHideOffset = -7.5F;
  float offsetBetweenObjects = 3;
  float verticalAlignment = 0;  // the height in the world on which things stand in play mode
  Ref<Node> toggleButton;

  bool isInitialized = false;
  float contentShowOffset = 0;
  Ref<Collider> dragCollider;  // where a touch scrolls
  Ref<IObject> dragObject;
  StripScroll scroll;
  ScrollLimits limits;
  RoutineHandle slide;
};

}  // namespace lumo::palette
