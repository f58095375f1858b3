#pragma once

#include <optional>
#include <vector>

#include "engine/system/Math.h"

namespace lumo {

/// Shows parts of a window's drawing buffer without swapping it, where the X server's GL offers that. The buffer then
/// keeps its picture from frame to frame, so only what changed needs drawing and copying to the screen: with a renderer
/// that draws on the processor, copying a whole picture to the screen costs about as much as drawing it.
class BufferParts {
 public:
  /// For the current context's drawable; empty unless the context is GLX's, offers the copying and draws on the
  /// processor.
  static std::optional<BufferParts> ForCurrentContext();

  /// Each in the window's pixels, from the bottom left. Answers false if the server refused a part, as it does when
  /// the window has just changed size: the buffer must then be swapped, and drawn whole.
  bool Show(const std::vector<Rect>& parts) const;

 private:
  using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  using ErrorHandler = int (*)(void* display, void* error);
  using SetErrorHandler = ErrorHandler (*)(ErrorHandler handler);
  using Sync = int (*)(void* display, int discard);

  struct Calls {
    CopySubBuffer copy;
    SetErrorHandler setErrorHandler;
    Sync sync;
  };

  BufferParts(void* display, unsigned long drawable, Calls calls)
      : display(display), drawable(drawable), calls(calls) {}

  void* display;
  unsigned long drawable;
  Calls calls;
};

}  // namespace lumo
