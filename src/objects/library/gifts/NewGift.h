#pragma once

#include <vector>

#include "core/entities/IOSimple.h"

namespace lumo::library {

/// A present that bursts at a tap into what was wrapped in it, or else into a surprise from its list.
class NewGift : public core::IOSimple {
  LUMO_COMPONENT(NewGift, IOSimple, PoofAnim, gift, poofsound)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  // By hand: what is wrapped is hidden, and a slot keeps nothing hidden.
  Json ToJSON() override;
  void FromJSON(const Json& record) override;

  /// Hides the object inside, to come out just as it is.
  void Wrap(IObject& object);

  std::vector<Template<IObject>> gift;
  Ref<IObject> abc;  // what came out
  int random = 0;    // its place in the list

 private:
  IObject& MakeSurprise();

  Ref<Animator> PoofAnim;
  Sound poofsound;
  Ref<IObject> wrapped;
  bool isOpened = false;
};

}  // namespace lumo::library
