/*
 * Gives glasses their effects while they are worn. 3D goggles run a routine that flashes a sprite
 * in front of the camera, and taking them off ends it. Animated glasses choose their animation,
 * and some their picture, whenever their holder changes. Coloured glasses check their wearer at
 * each step and tint an overlay that they share with others, so they clear only a tint of their
 * own.
 */
#include "characters/wear/EyeWear.h"

#include "characters/CharacterBehaviour.h"
#include "characters/Contacts.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "objects/library/lights/IOSprite.h"

namespace lumo::characters {
namespace {

constexpr const char* kFlashName = "3DGoggle";
constexpr float kFlashDelay = 0.1F;  // seconds
constexpr int kFlashCycles = 8;
constexpr Color kFlashColors[] = {{1, 0, 0, 0.8F}, {0, 1, 0, 0.8F}, {0, 0, 1, 0.8F}};
constexpr float kTintAlpha = 0.5F;

SpriteRenderer& CreateFlash(Node& camera, const Sprite& sprite) {
  Node& node = Node::Create(kFlashName, camera);
  node.SetLocalPosition({0, 0, 1});
  node.SetLocalScale(Vec3(2));
  auto& flash = node.Add<SpriteRenderer>();
  flash.sprite = sprite;
  flash.material.shader = Shader::Additive;
  // Starts clear, so that the first red fades in instead of popping up.
  flash.color = kClear;
  return flash;
}

// Runs 8 cycles of 3 colours, which makes 24 fades of kFramesPerSecond frames each.
Routine RGBEffect3DGoggle(Ref<Node> camera, Sprite sprite) {
  co_await Seconds(kFlashDelay);
  // The handle in EyeWear guards only one pair. This check by name keeps a second pair from laying
  // another flash over the first.
  if (camera->Find(kFlashName)) co_return;
  const Ref<SpriteRenderer> flash = CreateFlash(*camera, sprite);
  for (int cycle = 0; cycle < kFlashCycles; ++cycle) {
    for (const Color target : kFlashColors) {
      for (int frame = 0; frame < kFramesPerSecond; ++frame) {
        // Checked in every frame, because OnTakenOff may destroy the node while the routine waits.
        if (!flash) co_return;
        const float seconds = static_cast<float>(frame) * kFrameTime;
        // The share grows with the frame: it is 0 at frame 0, which leaves the colour as it was,
        // and kFrameTime squared at frame 1. Each fade starts from wherever the last one ended, so
        // the colours run into each other.
        flash->color = Lerp(flash->color, target, seconds * kFrameTime);
        co_await NextFrame();
      }
    }
  }
  if (flash) flash->GetNode().Destroy();
}

}  // namespace

LUMO_DEFINE(EyeWear);
LUMO_DEFINE(AnimatedEyeWear);
LUMO_DEFINE(IOSpecialEyewear);
LUMO_DEFINE(IOAnimated_eyewear);
LUMO_DEFINE(IOLensEyewear);

void EyeWear::Start3DGoggleEffect() {
  // On the hub, so that the flash goes away even if the wearer does so first.
  if (is3Dgoggle && !goggleEffect) {
    goggleEffect = iSystem->Start(RGBEffect3DGoggle(iSystem->Camera->GetNode(), AlphaSprite));
  }
}

void EyeWear::OnTakenOff(CharacterBehaviour& /*wearer*/) {
  if (!is3Dgoggle) return;
  // A stopped routine never reaches its own clean-up, so the flash has to be found by name and
  // destroyed here.
  goggleEffect.Stop();
  if (const Ref<Node> flash = iSystem->Camera->GetNode().Find(kFlashName)) flash->Destroy();
}

void AnimatedEyeWear::SetParent(const Ref<IEntity>& holder, const Ref<Node>& slot) {
  // The base goes first, since Refresh reads the new parent to decide whether the glasses are
  // worn. A pet counts as a wearer too.
  EyeWear::SetParent(holder, slot);
  Refresh();
}

void AnimatedEyeWear::OnRegistered() {
  EyeWear::OnRegistered();
  Refresh();
}

void AnimatedEyeWear::ShowWorn(bool worn) { GetAnimator().Play(worn ? "anim1" : "anim0"); }

void IOSpecialEyewear::ShowWorn(bool worn) {
  AnimatedEyeWear::ShowWorn(worn);
  (spriteRenderer ? *spriteRenderer : Renderer()).sprite = worn ? appliedSprite : placedSprite;
}

void IOAnimated_eyewear::Init() {
  // Calls InitWorn itself instead of EyeWear::Init, to get an id of its own.
  InitWorn(ID::ANIMATED_EYEWEAR, Holdable::Yes);
  const Ref<library::IOSprite> screen = iSystem->GetNode().GetInChildren<library::IOSprite>(Search::All);
  if (screen) overlay = screen->Get<SpriteRenderer>();
}

// Checked at every step, since the wearer may go into the drawer, and other glasses and alarms share the overlay.
void IOAnimated_eyewear::IUpdate() {
  EyeWear::IUpdate();
  if (!overlay) return;
  // A wearer in the drawer counts as none, so the room loses its tint when they are put away.
  if (!Wearer() || Wearer()->inPalette) {
    // Reached at every step while nobody wears them; OriginalAlpha does nothing unless this pair
    // has tinted.
    OriginalAlpha();
  } else if (!isTinting || overlay->color.a == 0) {
    // Also tints again after something else has cleared the overlay: alpha 0 brings it back to 0.5
    // at the next step. Another colour that is still visible is left alone.
    ChangeColor();
  }
}

void IOAnimated_eyewear::OnDisable() {
  EyeWear::OnDisable();
  // IUpdate may not run again after this, so the tint has to go now.
  if (overlay) OriginalAlpha();
}

void IOAnimated_eyewear::ChangeColor() {
  isTinting = true;
  overlay->GetNode().SetActive(true);
  overlay->color = eyewearcolor.WithAlpha(kTintAlpha);
}

void IOAnimated_eyewear::OriginalAlpha() {
  // The exchange drops the flag and tells whether it was set, so a colour that others put on the
  // overlay survives.
  if (std::exchange(isTinting, false)) overlay->color = kClear;
}

void IOLensEyewear::OnChildRemoved(IEntity& child) {
  // Frees the side that the lens reports. A child that is not a lens changes neither flag.
  if (const Ref<ILens> lens = child.As<ILens>()) (lens->IsOnLeftSide() ? leftside : rightside) = false;
}

// Looks through all the ancestors, since a worn frame hangs from a node deep within the character.
bool IOLensEyewear::Ischild() const { return static_cast<bool>(GetNode().GetInParents<CharacterBehaviour>()); }

}  // namespace lumo::characters
