/*
 * Gives a food its id and adds the kinds of thing it may be released on.
 */
#include "objects/library/food/IOEatable.h"

#include "characters/parts/CharacterMouth.h"
#include "engine/scene/Define.h"

namespace lumo::library {

namespace ID = core::ID;

LUMO_DEFINE(IOEatable);

void IOEatable::Init() {
  IOSimple::Init();
  id = ID::EATABLE;
  onReleaseFilter.AddInteractors({ID::CHARACTER_MOUTH, ID::SIMPLE_PLATE, ID::FOUR_LEGGED_MOUTH, ID::FOOD_COOKER,
                                  ID::BIG_JAR, ID::TREE, ID::MAGICAL_PLANT});
}

bool IOEatable::OnHoverEnter(IEntity& interactor) {
  // The short circuit accepts a mouth at once, and IOSimple's own hover handling runs only for
  // other interactors.
  return interactor.As<characters::CharacterMouth>() || IOSimple::OnHoverEnter(interactor);
}

}  // namespace lumo::library
