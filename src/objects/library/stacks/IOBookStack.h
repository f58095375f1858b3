#pragma once

#include "objects/library/stacks/IOStack.h"

namespace lumo::library {

/// A book that a tap opens and shuts, and that carries another book while it is shut.
class IOBookStack : public IOStack {
  LUMO_COMPONENT(IOBookStack, IOStack, openstate, closedstate)

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// Opens or shuts it, unless a book lies on it.
  virtual void Changestate();

  /// Gives all its own colliders that shape.
  virtual void ChangeColliderSize(const Collider& model);

 private:
  void Show(bool open) const;

  // The two looks. Each stands at the book's origin and has the collider that goes with it.
  Ref<Node> openstate;
  Ref<Node> closedstate;
};

}  // namespace lumo::library
