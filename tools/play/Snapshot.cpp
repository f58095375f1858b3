/*
 * Draws the open scene or a single template into a texture and saves textures as PNG files. Both
 * kinds of picture can show collider outlines, which are real nodes in the scene and so must exist
 * before the drawing and go after it; a local ColliderOutlines sees to both. A plain snapshot
 * captures the screen, while a whole room or a template is rendered with a view worked out from
 * its extent or bounds.
 */
#include "play/Snapshot.h"

#include <filesystem>

#include "core/entities/IObject.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/system/Files.h"
#include "engine/ui/Canvas.h"
#include "play/Room.h"

namespace lumo::play {
namespace {

constexpr Color kPaper = Color::FromBytes(255, 243, 220);
constexpr Color kTouchable = Color::FromBytes(0, 132, 99);
constexpr Color kReceiving = Color::FromBytes(248, 49, 47);

/// Outlines what fingers can hit in green and every other collider in red, for as long as it lives.
class ColliderOutlines {
 public:
  // The root is made even when nothing is to be shown, so that the destructor has a node to remove
  // in either case.
  explicit ColliderOutlines(bool show) : root(Node::Create("Outlines")) {
    if (!show) return;
    for (const Ref<Collider>& collider : FindAllOfType<Collider>()) {
      if (!collider->IsEnabled() || collider->Name() == "InteracteeCollider") continue;
      auto& line = root->Add<LineRenderer>();
      line.points = collider->Outline();
      // Repeating the first point closes the line: a box with four corners gets five points. An
      // empty outline has no first point to repeat.
      if (!line.points.empty()) line.points.push_back(line.points.front());
      const bool touchable = collider->GetNode().GetLayer() == core::kTouchableLayer;
      line.color = touchable ? kTouchable : kReceiving;
      // Green lies above red, so what can be touched stays visible where outlines coincide.
      line.sortingOrder = touchable ? 10001 : 10000;
      line.width = 0.04F;
    }
  }
  ColliderOutlines(const ColliderOutlines&) = delete;
  ColliderOutlines& operator=(const ColliderOutlines&) = delete;
  ~ColliderOutlines() {
    root->SetActive(false);
    root->Destroy();
  }

 private:
  Ref<Node> root;
};

}  // namespace

Texture SnapshotScene(const SnapshotOptions& options) {
  const ColliderOutlines outlines(options.colliders);
  // The screen is captured as it is, so `size` has no effect here.
  if (!options.whole) return Service<Graphics>().CaptureScreen();
  const Rect extent = Room::Hub().Extent();
  // The height is kept and the width follows the room's shape: an extent of 30 by 10 at a height
  // of 720 gives 2160 by 720.
  const Vec2 size(std::round(options.size.y * extent.Width() / extent.Height()), options.size.y);
  // What hangs under the camera, such as the drawer, would stand in the middle of the room.
  auto& veil = Camera::Main()->GetNode().Add<CanvasGroup>();
  veil.alpha = 0;
  Texture picture =
      Service<Graphics>().Render({.view = extent, .size = size, .background = Camera::Main()->background});
  veil.SetEnabled(false);
  veil.Remove();
  return picture;
}

Texture SnapshotTemplate(const std::string& guid, const SnapshotOptions& options) {
  const Node& copy = Template<>(guid).Instantiate({.active = true});
  // The animators are evaluated before anything is measured, so the bounds below are those of the
  // animated pose.
  for (const Ref<Animator>& animator : copy.GetAllInChildren<Animator>()) animator->Evaluate();
  std::optional<Rect> drawn;
  for (const Ref<Renderer>& renderer : copy.GetAllInChildren<Renderer>()) {
    drawn = renderer->Bounds().Union(drawn.value_or(renderer->Bounds()));
  }
  // A template that draws nothing gets a unit square, so the view never shrinks to nothing.
  const Rect bounds = drawn.value_or(Rect::Around(Vec2(0), Vec2(1)));
  // World units per pixel, with a margin. Bounds of 10 by 5 in 1280 by 720 need 11.2 / 1280 =
  // 0.00875 across and 5.7 / 720, about 0.0079, upwards; the larger wins, and the view is 11.2 by
  // 6.3.
  const Vec2 fit = (bounds.Size() * 1.1F + 0.2F) / options.size;
  const Rect view = Rect::Around(bounds.Center(), options.size * std::max(fit.x, fit.y));
  const ColliderOutlines outlines(options.colliders);
  return Service<Graphics>().Render({.view = view, .size = options.size, .background = kPaper, .withScreen = true});
}

void SavePng(const Texture& picture, const std::string& file) {
  if (!WriteFile(std::filesystem::absolute(file), picture.ToPng(), Durability::Scratch)) {
    throw PlayError("cannot write " + file);
  }
}

}  // namespace lumo::play
