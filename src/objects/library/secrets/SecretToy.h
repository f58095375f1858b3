#pragma once

#include <vector>

#include "core/entities/IOSimple.h"

namespace lumo {
class SpriteRenderer;
}  // namespace lumo

namespace lumo::library {

/// A surprise egg, which hatches one toy at each visit. A toy left in it is still there at the next.
class SecretToy : public core::IObject {
  LUMO_COMPONENT(SecretToy, IObject, toys, positionoftoy, brokenegg_sprite, position, breakingsound,
                 holds(instantiatetoy, "toy"))

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void OnChildRemoved(IEntity& child) override;
  void OnSlotRestored(const SlotInfo& slot, IObject& toy) override;

 private:
  void Hatch();
  void SlideIn(float speed);

  std::vector<Template<core::IOSimple>> toys;
  Ref<Node> positionoftoy;
  std::vector<Ref<SpriteRenderer>> brokenegg_sprite;  // only the first shows at the start
  Ref<Node> position;                                 // where the egg slides to, if anywhere
  Sound breakingsound;

  Vec3 initpos{0};
  bool isCracked = false;
  Ref<IObject> instantiatetoy;
};

/// The outline of one toy, which that toy settles into. It keeps the piece that has settled.
class AnimatedToy : public core::IObject {
  LUMO_COMPONENT(AnimatedToy, IObject, silvet, silvet_number, holds(piece, "child", Offered))

 public:
  void Init() override { id = core::ID::TOY_ANIM; }
  void OnChildRemoved(IEntity& removed) override {
    if (piece == &removed) piece = nullptr;
  }

  Ref<SpriteRenderer> silvet;
  int silvet_number = 0;
  Ref<IObject> piece;  // set by the piece as it settles
};

}  // namespace lumo::library
