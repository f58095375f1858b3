#pragma once

#include <functional>

#include "engine/routines/Routine.h"

namespace lumo::library {

/// How a carried card waits over a reader: a moment over it and the reader acts, once, until the card leaves it and
/// comes back. Letting go does not stop a wait that has begun.
struct ReaderHover {
  /// Each frame of a card: begins the wait, with `begin`, or drops it.
  void Step(bool isCarried, bool hasReader, const std::function<RoutineHandle()>& begin) {
    if (!isCarried) return;
    if (!isHovering) {
      if (hoverRoutine) hoverRoutine.Stop();
      hoverRoutine = {};
      waiting = false;
    } else if (hasReader && !waiting) {
      hoverRoutine = begin();
      waiting = true;
    }
  }

  bool isHovering = false;
  RoutineHandle hoverRoutine;
  bool waiting = false;  // a wait began over this reader, and may have ended
};

}  // namespace lumo::library
