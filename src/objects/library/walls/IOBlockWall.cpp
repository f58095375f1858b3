#include "objects/library/walls/IOBlockWall.h"

#include "engine/scene/Define.h"

namespace lumo::library {

using namespace core;

namespace {

constexpr float kTimeToSettle = 2;  // seconds in which what lies behind it is left alone

}  // namespace

LUMO_DEFINE(IOBlockWall);

void IOBlockWall::Init() {
  id = ID::WALL;
  ToggleAllColliders(false);
  CallLater(kTimeToSettle, "EnableColliders");
}

bool IOBlockWall::OnHandleInteractee(IObject& interactee) {
  if (interactee.Bottom() < Bottom()) return false;
  interactee.DropTo(Position().y + baseLine, Position().z - 1);
  return true;
}

}  // namespace lumo::library
