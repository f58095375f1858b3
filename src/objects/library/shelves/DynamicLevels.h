#pragma once

#include <vector>

#include "core/entities/IObject.h"

namespace lumo::library {

/// Stands some of its children in a row, with the width of the view shared out among them. Three come out centred.
class DynamicLevels : public core::IObject {
  LUMO_COMPONENT(DynamicLevels, core::IObject, baseLine, levels)

 public:
  void Init() override { ButtonPlacing(); }

 private:
  void ButtonPlacing();

  Vec3 baseLine{0};  // local: they stand at its height
  std::vector<Ref<core::IObject>> levels;
};

}  // namespace lumo::library
