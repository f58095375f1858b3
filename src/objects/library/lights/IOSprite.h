#pragma once

#include "core/entities/IObject.h"

namespace lumo::library {

/// The see-through sheet over a room, which alarms and coloured glasses tint.
class IOSprite : public core::IObject {
  LUMO_COMPONENT(IOSprite, IObject)

 public:
  IOSprite() { isStatic = true; }

  void Init() override { id = core::ID::SPRITE; }
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return nullptr; }

  /// Pulses in that colour until whoever started it stops it.
  Routine Light_Blinking(Color color);

  void SetColor(Color color) const;
};

}  // namespace lumo::library
