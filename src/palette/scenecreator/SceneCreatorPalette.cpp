#include "palette/scenecreator/SceneCreatorPalette.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"
#include "palette/scenecreator/CreatorContent.h"

namespace lumo::palette {
namespace {

constexpr float kSlideRate = 8;  // a second
constexpr float kEdgeMargin = 1;
constexpr float kButtonSpacing = 2.15F;
constexpr float kButtonLine = -0.6F;
constexpr float kBarelyOpen = 0.05F;

}  // namespace

LUMO_DEFINE(SceneCreatorPalette);

void SceneCreatorPalette::OnCreate() {
  Drawer::OnCreate();
  SetISystem();
}

void SceneCreatorPalette::Init() {
  isStatic = true;
  sceneCreatorDB.sceneCreatorPaletteData =
      Template<SceneCreatorPaletteData>(iSystem->creator.sceneCreatorPaletteData.Guid());
  content->palette = this;
  ToggleCategory(std::string(SceneCreatorDB::CHAIRS));
  Slide();
}

void SceneCreatorPalette::IUpdate() {
  Slide();
  content->IUpdate();
}

void SceneCreatorPalette::Slide() {
  paletteVisiblity = Lerp(paletteVisiblity, static_cast<float>(IsShowing), kSlideRate * kFrameTime);
  SetLocalPosition(WithY(LocalPosition(), LerpUnclamped(paletteHidePosition, paletteShowPosition, paletteVisiblity)));
  camOffsetY = Lerp(cameraHidePosition, cameraShowPosition, paletteVisiblity);
  SetPositions();
}

/// The buttons fan out to the left of the toggle button. In a narrow window they close ranks and shrink.
void SceneCreatorPalette::SetPositions() {
  const float viewWidth = iSystem->cameraSize.x;
  const Vec3 toggle = WithX(toggleButton->LocalPosition(), viewWidth / 2 - kEdgeMargin);
  toggleButton->SetLocalPosition(toggle);

  std::vector<Ref<Node>> buttons = toggleButton->Parent()->Children();
  std::erase(buttons, toggleButton);
  const float spacing = std::min(kButtonSpacing, (viewWidth - 2 * kEdgeMargin) / static_cast<float>(buttons.size()));
  float x = toggle.x;
  for (const Ref<Node>& button : buttons) {
    x -= spacing * Clamp01(paletteVisiblity);
    button->SetLocalPosition({x, kButtonLine, button->LocalPosition().z});
    button->SetLocalScale(Vec3(spacing / kButtonSpacing));
    button->SetActive(paletteVisiblity > kBarelyOpen);
  }
}

void SceneCreatorPalette::TogglePalette(State state) {
  Drawer::TogglePalette(state);
  toggleButton->Get<Animator>()->SetBool("IsShowing", state == State::Visible);
}

void SceneCreatorPalette::ToggleCategory(const std::string& category) {
  if (!sceneCreatorDB.SetCategory(category)) return;
  content->SetWrappers(sceneCreatorDB.GetWrappers());
  for (const Ref<Node>& button : toggleButton->Parent()->Children()) {
    if (const Ref<Node> light = button->FindDeep("Light")) light->SetActive(button->Name() == category);
  }
}

Ref<core::IObject> SceneCreatorPalette::OnPointerDown(Vec2 worldPoint, int pointerId) {
  content->OnPointerDown(worldPoint, pointerId);
  // A second finger is kept too, or it would pick up what the tray hides.
  return this;
}

Ref<core::IObject> SceneCreatorPalette::OnPointerDrag(Vec2 worldPoint, int pointerId) {
  return content->OnPointerDrag(worldPoint, pointerId);
}

Ref<core::IObject> SceneCreatorPalette::OnPointerUp(Vec2 worldPoint, int pointerId) {
  return content->OnPointerUp(worldPoint, pointerId);
}

bool SceneCreatorPalette::OnTap(Vec2 worldPoint, int /*pointerId*/) {
  content->OnTap(worldPoint);
  // Any tap on the tray is used up: the room behind would take it as a wish to close the drawer.
  return true;
}

}  // namespace lumo::palette
