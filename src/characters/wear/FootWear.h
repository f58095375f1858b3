#pragma once

#include "characters/wear/WornItem.h"

namespace lumo::characters {

/// A pair of shoes.
class FootWear : public WornItem {
  LUMO_COMPONENT(FootWear, WornItem, RFoot, LFoot)

 public:
  void Init() override { InitWorn(ID::FOOT_WEAR, Holdable::No); }

  Ref<SpriteRenderer> RFoot, LFoot;
};

}  // namespace lumo::characters
