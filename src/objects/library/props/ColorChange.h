#pragma once

#include <vector>

#include "core/entities/IObject.h"

namespace lumo::library {

/// Takes the next of its colours at each tap, and leaves the tap to whatever lies behind.
class ColorChange : public core::IObject {
  LUMO_COMPONENT(ColorChange, IObject, colors)

 public:
  void Init() override {}
  bool OnTap(Vec2 worldPoint, int pointerId) override;

 private:
  std::vector<Color> colors;
  std::size_t taps = 0;
};

}  // namespace lumo::library
