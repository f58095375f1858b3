#pragma once

#include "core/entities/IObject.h"

namespace lumo::platform {

/// A fixed thing in a scene that opens a promoted game's store page when it is tapped.
class URLRedirect : public core::IObject {
  LUMO_COMPONENT(URLRedirect, core::IObject, urlredirection)

 public:
  void urlredirection();

  void OnCreate() override;
  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerDrag(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  Ref<IObject> OnPointerUp(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }
  bool OnTap(Vec2 worldPoint, int pointerId) override;

 private:
  std::string LumoIlandPromo;
};

}  // namespace lumo::platform
