#pragma once

#include <utility>
#include <vector>

#include "core/entities/IOSimple.h"
#include "engine/render/Sprite.h"

namespace lumo {
class SpriteRenderer;
}

namespace lumo::characters {

namespace ID = core::ID;

class CharacterBehaviour;

/// Something that a character wears as it is. The slot says where it goes; the item says what it does there.
class WornItem : public core::IOSimple {
  LUMO_COMPONENT(WornItem, IOSimple)

 public:
  void Init() override = 0;

  /// It comes upright, and off a character it gets its own sorting order back.
  void SetParent(const Ref<IEntity>& holder, const Ref<Node>& slot = nullptr) override;

  /// Stays where it is while it is worn.
  void OnReleased() override;

  /// Moves all its pictures to that order, keeping their order among themselves.
  virtual void SetSortingOrder(int sortingOrder);

  virtual void OnPutOn(CharacterBehaviour& /*wearer*/) {}
  virtual void OnTakenOff(CharacterBehaviour& /*wearer*/) {}

  /// It belongs to a holder in the room, and so is not saved with its wearer.
  virtual bool IsTethered() const { return false; }

  Ref<CharacterBehaviour> Wearer() const;

  /// Its first picture. Works on a template too.
  Sprite GetSprite() const;

 protected:
  enum class Holdable { No, Yes };

  void InitWorn(int kind, Holdable holdable);
  SpriteRenderer& Renderer() const;

 private:
  std::vector<std::pair<Ref<SpriteRenderer>, int>> originalSortingOrders;
};

}  // namespace lumo::characters
