#pragma once

#include "core/entities/IEntity.h"

namespace lumo {
class SpriteRenderer;
}

namespace lumo::palette {

/// The scene creator's bin. Things go for good, and characters go back to their drawer.
class IETrash : public core::IEntity {
  LUMO_COMPONENT(IETrash, core::IEntity, onHoverColor, poof)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  bool OnHoverInteractee(core::IObject& interactee) override;
  void OnHoverInteracteeExit(core::IObject& interactee) override;
  void RecycleOrDestroy(core::IObject& object);

 private:
  /// Not while the drawer covers it, nor when leaving the room makes the fingers let go.
  bool IsOpen() const;
  void Recycle(core::IObject& character);

  Color onHoverColor = kWhite;
  Template<> poof;
  Ref<SpriteRenderer> renderer;  // a glow
};

}  // namespace lumo::palette
