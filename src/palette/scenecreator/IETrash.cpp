/*
 * Takes what a finger drops on it while the room is being decorated and the drawer is out of the
 * way. Characters found anywhere in the dropped object go back to their drawer, and the rest is
 * destroyed. The glow is the renderer's colour, clear except while something hovers.
 */
#include "palette/scenecreator/IETrash.h"

#include <ranges>

#include "characters/PaletteObject.h"
#include "core/systems/IInputSystem.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "palette/BatchPaletteContent.h"
#include "palette/CharacterPalette.h"

namespace lumo::palette {
namespace {

using characters::PaletteObject;
using core::IObject;

constexpr Vec3 kBelowDrawer{0, -10, 0};

}  // namespace

LUMO_DEFINE(IETrash);

void IETrash::Init() {
  id = core::ID::TRASH;
  renderer = Get<SpriteRenderer>();
  renderer->color = kClear;
}

bool IETrash::IsOpen() const {
  const Ref<core::Drawer>& drawer = iSystem->creator.palette;
  return iSystem->IsCreateMode() && !iSystem->IsUnloaded() && drawer &&
         drawer->IsShowing != core::Drawer::State::Visible;
}

bool IETrash::OnHoverInteractee(IObject& /*interactee*/) {
  if (!iSystem->IsCreateMode()) return false;
  renderer->color = onHoverColor;
  return true;
}

void IETrash::OnHoverInteracteeExit(IObject& /*interactee*/) { renderer->color = kClear; }

bool IETrash::OnHandleInteractee(IObject& interactee) {
  // It travels with the camera, and must not swallow what merely settles behind it.
  const bool comesFromFinger = iSystem->iInputSystem && iSystem->iInputSystem->GetCurrentPointerEvent();
  // Refusing leaves the object untouched.
  if (!IsOpen() || !comesFromFinger) return false;
  RecycleOrDestroy(interactee);
  // Put out here as well, without waiting for a hover exit from an object that may be gone.
  renderer->color = kClear;
  GetAnimator().SetTrigger("gulp");
  if (poof) poof.Instantiate({.parent = GetNode()});
  return true;
}

void IETrash::RecycleOrDestroy(IObject& object) {
  // The innermost first, so that a pet leaves its owner's hand before the owner goes.
  const std::vector<Ref<PaletteObject>> characters = object.GetNode().GetAllInChildren<PaletteObject>(Search::All);
  for (const Ref<PaletteObject>& each : std::views::reverse(characters)) Recycle(*each);
  // Comes last, or characters would go down with what carries them: a bed with two sleepers sends
  // both to the drawer and is then destroyed. A dropped character was recycled above and must not
  // be.
  if (!object.As<PaletteObject>()) object.DestroySceneObject();
}

void IETrash::Recycle(IObject& character) {
  const Ref<CharacterPalette> drawer = CharacterPalette::Of(iSystem);
  character.SetParent(nullptr);
  // Set after the parent is gone and before the drop, so that the character enters the drawer from
  // below.
  character.GetNode().SetPosition(drawer->Position() + kBelowDrawer);
  drawer->content->OnCharacterDropped(character.As<PaletteObject>());
}

}  // namespace lumo::palette
