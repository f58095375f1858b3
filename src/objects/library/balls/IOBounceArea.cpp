/*
 * Takes a ball let go above its bottom edge and starts its bounce with this area's own floor,
 * depth and ends.
 */
#include "objects/library/balls/IOBounceArea.h"

#include "engine/scene/Define.h"
#include "objects/library/balls/IOBall.h"

namespace lumo::library {

using namespace core;

namespace {

constexpr float kMargin = 0.5F;  // between an end and the middle of a ball

}  // namespace

LUMO_DEFINE(IOBounceArea);

void IOBounceArea::Init() {
  id = ID::BOUNCEAREA;
  isStatic = true;
}

bool IOBounceArea::OnHandleInteractee(IObject& interactee) {
  const Ref<IOBall> ball = interactee.As<IOBall>();
  if (!ball || ball->Bottom() <= Bottom()) return false;
  // World ends of -3 and 3 keep the ball's middle between -2.5 and 2.5.
  ball->SetUpSimulation(Bottom(), zValue, GetNode().ToWorld({leftBoundary, 0, 0}).x + kMargin,
                        GetNode().ToWorld({rightBoundary, 0, 0}).x - kMargin);
  return true;
}

}  // namespace lumo::library
