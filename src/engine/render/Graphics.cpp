/*
 * Turns the loaded scenes into pictures, for a window or for a texture. Both ways describe the
 * picture as a Shot, begin it on the batcher and let the draw list fill it; then it is ended, read
 * back or finished. The first picture makes the batcher, so each path must call GetBatcher before
 * it uses the pointer, and the figures about the latest picture are empty or 0 until then.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/system/Environment.h"
#include "engine/system/Window.h"

namespace lumo {

Graphics::Graphics() : list(std::make_unique<DrawList>()) {}

// Members go in reverse order, so the batcher is destroyed before the hidden window.
Graphics::~Graphics() = default;

bool Graphics::DrawFrame(const Window& window, bool again) {
  return DrawFrame(window.Viewport(), window.KeepsItsPicture(), again);
}

bool Graphics::DrawFrame(const Rect& viewport, bool windowKeepsPicture, bool again) {
  const Shot shot = ScreenShot();
  // A window's picture gets an opaque background, whereas DrawOffscreen keeps the alpha of the
  // shot's.
  GetBatcher().BeginWindow(viewport, ToPixel(shot.background.WithAlpha(1)), windowKeepsPicture);
  list->Draw(shot, *batcher);
  return batcher->EndWindow(again);
}

Texture Graphics::Render(const Shot& shot) {
  DrawOffscreen(shot);
  return Texture(batcher->ReadBack());
}

void Graphics::DrawUnseen() {
  DrawOffscreen(ScreenShot());
  batcher->Finish();
}

const std::vector<Rect>& Graphics::Changed() const {
  static const std::vector<Rect> kWhole;
  return batcher ? batcher->Changed() : kWhole;
}

int Graphics::DrawCalls() const { return batcher ? batcher->DrawCalls() : 0; }

double Graphics::TintedShare() const { return batcher ? batcher->TintedShare() : 0; }

int Graphics::AtlasHeight() { return batcher ? batcher->Tiles().Height() : 0; }

Shot Graphics::ScreenShot() {
  const Ref<Camera> camera = Camera::Main();
  const Vec2 size = Env().screenSize;
  return {.view = camera ? camera->View() : ScreenView(size),
          .size = size,
          .background = camera ? camera->background : kBlack,
          .withScreen = true};
}

Batcher& Graphics::GetBatcher() {
  if (!batcher) {
    // With no window open, an offscreen one is made first and kept as long as the batcher.
    if (!Window::AnyIsOpen()) hiddenWindow = std::make_unique<Window>(Window::Options{.mode = Window::Mode::Offscreen});
    batcher = std::make_unique<Batcher>();
  }
  return *batcher;
}

void Graphics::DrawOffscreen(const Shot& shot) {
  GetBatcher().BeginOffscreen(static_cast<int>(shot.size.x), static_cast<int>(shot.size.y), ToPixel(shot.background));
  list->Draw(shot, *batcher);
}

}  // namespace lumo
