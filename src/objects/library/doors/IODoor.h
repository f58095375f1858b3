#pragma once

#include "core/entities/IOSimpleTap.h"

namespace lumo::library {

/// Switches between a closed and an open look, and saves the entities directly below it.
class IODoor : public core::IOSimpleTap {
  LUMO_COMPONENT(IODoor, core::IOSimpleTap, OpenColliderOffset, openSize)

 public:
  void Init() override;
  void OnRestored() override;

  // By hand: the compartments are hidden while it is shut, and declared parts keep nothing hidden.
  Json ToJSON() override;
  void FromJSON(const Json& record) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  Ref<Node> Close;
  Ref<Node> Open;

  // The touch box.
  Vec2 OpenColliderOffset{0};
  Vec2 openSize{1};
  Vec2 CloseColliderOffset{0};
  Vec2 closeSize{1};

 private:
  void FitTouchBox() const;
};

}  // namespace lumo::library
