#pragma once

#include <string>

#include "core/systems/Drawer.h"
#include "palette/scenecreator/SceneCreatorDB.h"

namespace lumo::palette {

class CreatorContent;

/// The drawer of decorations. The category buttons are the toggle button's siblings, each named after its category.
class SceneCreatorPalette : public core::Drawer {
  LUMO_COMPONENT(SceneCreatorPalette, core::Drawer, paletteHidePosition, paletteShowPosition, cameraHidePosition,
                 cameraShowPosition, toggleButton, content, OnToggleButton, ToggleCategory)

 public:
  void OnCreate() override;
  void Init() override;
  void IUpdate() override;

  using Drawer::TogglePalette;
  void TogglePalette(State state) override;
  void ToggleCategory(const std::string& category);

  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerDrag(Vec2 worldPoint, int pointerId) override;
  Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  SceneCreatorDB sceneCreatorDB;
  Ref<CreatorContent> content;

 private:
  void OnToggleButton() { TogglePalette(); }
  void Slide();
  void SetPositions();

  // Its own height under the camera, and how far the camera gives way.
  float paletteHidePosition = 0;
  float paletteShowPosition = 0;
  float cameraHidePosition = 0;
  float cameraShowPosition = 0;
  Ref<Node> toggleButton;

  float paletteVisiblity = -1;  // follows the number of IsShowing
};

}  // namespace lumo::palette
