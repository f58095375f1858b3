/*
 * Finds a node's rectangle by asking its Boxed components in turn, passing over those whose box
 * has no area.
 */
#include "engine/ui/Boxed.h"

#include "engine/scene/Component.h"

namespace lumo {

std::optional<Rect> BoxOf(const Node& node) {
  for (const auto& component : node.Components()) {
    const auto* boxed = dynamic_cast<const Boxed*>(component.get());
    if (!boxed) continue;
    if (const Rect box = boxed->Box(); box.Width() > 0 && box.Height() > 0) return box;
  }
  return std::nullopt;
}

}  // namespace lumo
