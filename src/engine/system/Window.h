#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/system/Math.h"

union SDL_Event;

namespace lumo {

class Input;
struct Bitmap;
struct Environment;

/// There is nothing to draw on; what() is one line for the player.
class DisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A window with a current OpenGL ES context, and the device's events. There is one at a time.
class Window {
 public:
  enum class Mode { Windowed, Fullscreen, Offscreen };
  struct Options {
    Mode mode = Mode::Windowed;
    std::string title = {};
  };

  /// Throws DisplayError.
  explicit Window(const Options& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  static bool AnyIsOpen();

  void SetIcon(Bitmap icon);

  /// Fills in the language, the memory and the screen's size.
  void Describe(Environment& environment) const;

  /// Passes on what has happened since the last call, and brings the screen's size and the tilt up to date.
  void Poll(Input& input, Environment& environment);

  /// Sleeps until something happens, or for a moment; answers whether anything did.
  bool WaitForEvent() const;

  /// The pixels that show the game: all of them, unless the window is narrower than 4:3 or wider than 21:9.
  Rect Viewport() const;
  /// Whether what is drawn in the window stays there from one picture to the next, so that a picture need only be
  /// drawn where it changed; otherwise the window's buffer must be drawn whole each time.
  bool KeepsItsPicture() const;
  /// Shows what was drawn. Where the window keeps its picture, only the parts that changed are shown, in its pixels
  /// from the bottom left; elsewhere the whole.
  void Present(const std::vector<Rect>& changed);

  /// Also after SIGINT and SIGTERM.
  bool IsCloseRequested() const { return closeRequested; }
  bool IsVisible() const;
  bool HasLostFocus() const { return lostFocus; }
  /// Whether the window lost what it showed, or changed size, since the last call: it must be drawn afresh.
  bool TakeDamage() { return std::exchange(damaged, false); }

 private:
  struct Device;

  void Open(const Options& options);
  void Handle(const SDL_Event& event, Input& input);
  Vec2 PixelSize() const;
  /// From shares of the window, y down, to the viewport's pixels, y up.
  Vec2 ToScreen(Vec2 share) const;
  Vec2 MouseToScreen(int x, int y) const;

  std::unique_ptr<Device> device;
  bool closeRequested = false;
  bool lostFocus = false;
  bool damaged = true;
  bool resized = false;  // since the last picture was presented
};

}  // namespace lumo
