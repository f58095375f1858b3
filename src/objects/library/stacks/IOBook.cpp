/*
 * Init shuts the book, and each taking or leaving of a hand then swaps which look is active.
 */
#include "objects/library/stacks/IOBook.h"

#include "engine/scene/Define.h"

namespace lumo::library {

LUMO_DEFINE(IOBook);

void IOBook::Init() {
  IOSimple::Init();
  id = core::ID::BOOK;
  Show(false);
}

void IOBook::Show(bool open) const {
  openstate->SetActive(open);
  closedstate->SetActive(!open);
}

}  // namespace lumo::library
