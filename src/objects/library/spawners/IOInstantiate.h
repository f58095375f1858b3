#pragma once

#include <vector>

#include "core/entities/IOSimple.h"
#include "engine/system/Event.h"

namespace lumo::library {

/// Stays put, and puts a fresh copy of one of its items under every finger that touches it.
class IOInstantiate : public core::IOSimple {
  LUMO_COMPONENT(IOInstantiate, IOSimple, Items, spawnSound)

 public:
  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;

  std::vector<Template<IObject>> Items;
  Sound spawnSound;
  Event<IObject&> OnObjectInstantiated;
};

/// Hands out `limit` copies at each visit.
class Instantiation_Limit : public IOInstantiate {
  LUMO_COMPONENT(Instantiation_Limit, IOInstantiate, limit)

 public:
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;

 private:
  int limit = 0;
  int copies = 1;  // the number of the next one
};

/// Hands out eleven copies at each visit.
class IOFoodBasket : public IOInstantiate {
  LUMO_COMPONENT(IOFoodBasket, IOInstantiate)

 public:
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;

 private:
  int count = 0;
};

}  // namespace lumo::library
