#include "objects/care_home/clinic/IOLens.h"

#include "characters/wear/EyeWear.h"
#include "core/ID.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::clinic {

LUMO_DEFINE(IOLens);

void IOLens::Init() {
  IOSimple::Init();
  onReleaseFilter.AddInteractors({core::ID::LENS_EYEWEAR});
  eyewear = Get<SpriteRenderer>();
}

bool IOLens::OnHandleInteractor(IEntity& interactor) {
  if (interactor.id != core::ID::LENS_EYEWEAR) return IOSimple::OnHandleInteractor(interactor);
  const Ref<characters::IOLensEyewear> frame = interactor.GetNode().Get<characters::IOLensEyewear>();
  if (!frame) return IOSimple::OnHandleInteractor(interactor);
  // A frame that nobody wears takes no lens, and the lens stays where it was let go.
  if (!frame->Ischild()) return true;

  if (frame->leftside && frame->rightside) return IOSimple::OnHandleInteractor(interactor);
  FitInto(*frame, !frame->leftside);
  return true;
}

void IOLens::FitInto(characters::IOLensEyewear& frame, bool toLeft) {
  lens = frame.Get<SpriteRenderer>();
  if (eyewear && lens) eyewear->sortingOrder = lens->sortingOrder + 1;
  lensposition = toLeft ? frame.leftlenposition : frame.rightlenposition;
  SetParent(Ref<IEntity>(frame));
  GetNode().SetPosition(frame.Position() + lensposition);
  (toLeft ? frame.leftside : frame.rightside) = true;
  // Only the side that it sits on, so that the frame frees that one when the lens is taken out.
  left = toLeft ? GetNode() : Ref<Node>();
  right = toLeft ? Ref<Node>() : GetNode();
}

}  // namespace lumo::clinic
