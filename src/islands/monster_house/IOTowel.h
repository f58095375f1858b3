#pragma once

#include "core/entities/IOSimple.h"

namespace lumo::islands {

/// A towel: folded wherever it is put, but open in the hand and on a rail.
class IOTowel : public core::IOSimple {
  LUMO_COMPONENT(IOTowel, core::IOSimple, open, close)

 public:
  void Init() override;
  bool OnHandleInteractor(IEntity& interactor) override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;

  void OpenTowel();
  void CloseTowel();
  bool IsOpen() const { return open && open->IsActiveSelf(); }

  Ref<Node> open;   // unfolded
  Ref<Node> close;  // folded

 private:
  void Show(bool unfolded);
};

}  // namespace lumo::islands
