#pragma once

#include "core/entities/IObject.h"

namespace lumo::library {

/// A picture that can be moved only in the scene creator.
class IOPictureFrame : public core::IObject {
  LUMO_COMPONENT(IOPictureFrame, IObject)

 public:
  void Init() override;
  void InitInCreateMode() override { isStatic = false; }
  void InitInPlayMode() override { isStatic = true; }
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
};

}  // namespace lumo::library
