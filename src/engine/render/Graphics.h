#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/system/Service.h"

namespace lumo {

class Batcher;
class DrawList;
class Window;

/// What one picture of the loaded scenes shows.
struct Shot {
  Rect view;  // in the world
  Vec2 size;  // pixels
  Color background = kClear;
  std::optional<float> beyondZ = {};  // leaves out what is this near or nearer
  bool withScreen = false;            // also what lies on the screen itself
};

/// Draws the loaded scenes. It touches GL only when asked for a picture, and needs no window for a texture.
class Graphics {
 public:
  Graphics();
  ~Graphics();

  /// Draws the main camera's view and the screen's canvases, unless they look as they did in the window's last
  /// picture and `again` is false. Answers whether it drew: only then has the window a picture to present.
  bool DrawFrame(const Window& window, bool again = false);
  /// The same in a viewport of the current window's pixels, drawn straight into the window where it keeps its picture.
  bool DrawFrame(const Rect& viewport, bool windowKeepsPicture, bool again);
  /// Where the window's last picture differs from the one before, for Window::Present; empty when drawn whole.
  const std::vector<Rect>& Changed() const;

  /// The frame that a window would show now.
  Texture CaptureScreen() { return Render(ScreenShot()); }
  Texture Render(const Shot& shot);

  /// Draws that frame and waits until it is done, without reading it back. For measuring.
  void DrawUnseen();

  /// Of the latest picture.
  int DrawCalls() const;
  /// Of the latest picture: the share of the shading that was tinted.
  double TintedShare() const;
  /// Pixels of the atlas's texture, in height (its width is fixed); none before the first picture.
  int AtlasHeight();

 private:
  static Shot ScreenShot();
  Batcher& GetBatcher();
  void DrawOffscreen(const Shot& shot);

  std::unique_ptr<Window> hiddenWindow;
  std::unique_ptr<Batcher> batcher;
  std::unique_ptr<DrawList> list;
};

}  // namespace lumo
