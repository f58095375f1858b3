/*
 * Runs the classroom's boards and what goes on them: a tapped picture panel, a duster that borrows
 * the chalk board's pen, sheets that roll and open, folded paper and photo frames. Sheets switch
 * looks and touch shapes together through ChangePosterState, whose rolled shape is captured in
 * Init, before the first switch. Frames carry the same id as poster boards, so a photo tells them
 * apart by the IOFrame on the node. A framed photo saves its tap state at touch and puts it back
 * at tap.
 */
#include "objects/town_services/classroom/Boards.h"

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "objects/library/drawing/Drawable.h"

namespace lumo::services {

using namespace core;

LUMO_DEFINE(IOPictureBoard);
LUMO_DEFINE(Duster);
LUMO_DEFINE(RollingSheet);
LUMO_DEFINE(Poster);
LUMO_DEFINE(PosterBoard);
LUMO_DEFINE(IOOragami);
LUMO_DEFINE(IOFramePhoto);
LUMO_DEFINE(IOFrame);

namespace {

constexpr float kRubAbove = 1.7F;   // the duster's face is above the finger that holds it
constexpr float kRubTilt = 90;      // degrees, while it is held
constexpr float kSlideBack = 3;     // share of the way home a second
constexpr float kPinnedNearer = 1;  // what is pinned lies this much in front of its board
const char* const kRolledShape = "Rolled Touch Collider";

}  // namespace

// The picture board

void IOPictureBoard::Init() {
  isStatic = true;
  if (canvasBoard) canvasBoard->SetActive(false);
}

// The counter moves on before it is used, and only when the panel comes up, so the first picture is the second of the
// list and hiding keeps the picture that was shown.
bool IOPictureBoard::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (otherCanvas) otherCanvas->SetActive(false);
  if (canvasBoard) {
    const bool showing = !canvasBoard->IsActiveSelf();
    if (showing) ++index;
    // With three pictures, the third showing has index 3, which wraps to picture 0. On hiding, the
    // index stands still and the same sprite is set again.
    if (picture && !alphabeticalPictures.empty()) {
      picture->sprite = alphabeticalPictures[index % alphabeticalPictures.size()];
    }
    canvasBoard->SetActive(showing);
  }
  if (drawable) drawable->ResetCanvas();
  return true;
}

// The duster

void Duster::Init() {
  IOSimple::Init();
  isStatic = true;
  startPos = LocalPosition();
  home = GetNode().Parent();
  if (!drawables && GetNode().Parent()) drawables = GetNode().Parent()->GetInChildren<library::Drawable>();
}

Ref<IObject> Duster::OnPointerDown(Vec2 worldPoint, int pointerId) {
  // A second finger on a held duster must not come in here: it would save the rubbing colour as
  // the original, and the pen would keep rubbing after release.
  if (!IsSelected() && drawables) {
    isStatic = false;
    originalColor = drawables->Pen_Colour;
    drawables->Pen_Width = kRubWidth;
    drawables->Pen_Colour = drawables->Reset_Colour;
    Rub(worldPoint);
  }
  return IOSimple::OnPointerDown(worldPoint, pointerId);
}

void Duster::OnSelected() {
  IOSimple::OnSelected();
  SetLocalRotationLerped(RotationZ(kRubTilt));
}

Ref<IObject> Duster::OnPointerDrag(Vec2 worldPoint, int pointerId) {
  if (pointerId == draggingPointerId) Rub(worldPoint);
  return IOSimple::OnPointerDrag(worldPoint, pointerId);
}

void Duster::Rub(Vec2 fingerPoint) const {
  if (drawables) drawables->Drawing(fingerPoint + Vec2(0, kRubAbove));
}

// Home to the ledge, and the board's pen as it was, whatever the finger did meanwhile.
Ref<IObject> Duster::OnPointerUp(Vec2 worldPoint, int pointerId) {
  if (pointerId == draggingPointerId) {
    // The parent comes first, since startPos was measured in its space.
    if (home) GetNode().SetParent(home);
    MoveToLocal(startPos, LerpFunction::GetLerpFunction(Ease::linear, kSlideBack * kFrameTime));
    if (drawables) {
      drawables->Pen_Colour = originalColor;
      drawables->Pen_Width = library::Drawable::kMarkerWidth;
      drawables->previous_drag_position = Vec2(0);
    }
    isStatic = true;
    SetLocalRotationLerped(Quat(1, 0, 0, 0));
  }
  return IOSimple::OnPointerUp(worldPoint, pointerId);
}

// Rolling sheets

void RollingSheet::Init() {
  IOSimple::Init();
  id = ID::POSTER;
  onReleaseFilter.AddInteractors({ID::POSTERBOARD});
  InitializeRolledColliders();
}

// Copies the touch shape the sheet has at Init, so that must be the rolled one. The copy sits on
// an inactive child as a source for ChangePosterState.
void RollingSheet::InitializeRolledColliders() {
  Node& shape = Node::Create(kRolledShape, GetNode());
  shape.SetActive(false);
  rolledCollider = shape.Add<Collider>();
  rolledCollider->CopyFrom(TouchCollider());
}

// Both colliders are overwritten with the state's shape, not exchanged. Without an openCollider
// the looks still change and the shape stays as it was.
void RollingSheet::ChangePosterState(bool open) {
  if (openState) openState->SetActive(open);
  if (rolledState) rolledState->SetActive(!open);
  const Ref<Collider> shape = open ? openCollider : rolledCollider;
  if (!shape) return;
  TouchCollider().CopyFrom(*shape);
  InteracteeCollider().CopyFrom(*shape);
}

// Posters

void Poster::Init() { RollingSheet::Init(); }

Ref<IObject> Poster::OnPointerDown(Vec2 worldPoint, int pointerId) {
  ChangePosterState(false);
  return RollingSheet::OnPointerDown(worldPoint, pointerId);
}

bool Poster::OnHandleInteractor(IEntity& interactor) {
  if (interactor.id == ID::POSTERBOARD) ChangePosterState(true);
  return RollingSheet::OnHandleInteractor(interactor);
}

// The poster board

void PosterBoard::Init() {
  id = ID::POSTERBOARD;
  onReleaseFilter.AddInteractors({ID::POSTER});
  if (!postersTransform) postersTransform = Node::Create("Posters", GetNode());
}

// Signed, and 0 on an axis where the box fits: on a board from x -4 to 4, a box from 3 to 6 gives
// 2, and subtracting that brings it to 1 to 4. A box that sticks out on both sides is lined up by
// its left edge, or by its top.
Vec2 PosterBoard::Overhang(Rect box) const {
  const Rect board = Bounds();
  Vec2 overhang{0};
  if (box.min.x < board.min.x) {
    overhang.x = box.min.x - board.min.x;
  } else if (box.max.x > board.max.x) {
    overhang.x = box.max.x - board.max.x;
  }
  if (box.max.y > board.max.y) {
    overhang.y = box.max.y - board.max.y;
  } else if (box.min.y < board.min.y) {
    overhang.y = box.min.y - board.min.y;
  }
  return overhang;
}

bool PosterBoard::OnHandleInteractee(IObject& interactee) {
  if (interactee.id != ID::POSTER && interactee.id != ID::ORAGAMI) return false;
  // The overhang and the place are both read before SetParent, so the sheet is pushed in from
  // where it was let go.
  const Vec2 overhang = Overhang(interactee.TouchCollider().Bounds());
  const Vec3 at = interactee.Position();
  interactee.SetParent(this, postersTransform);
  interactee.MoveTo(Vec3(Vec2(at) - overhang, Position().z - kPinnedNearer));
  PlaySound(posterSound);
  return true;
}

// A poster comes back pinned, and so open.
void PosterBoard::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) {
  if (const Ref<Poster> poster = thing.As<Poster>()) poster->ChangePosterState(true);
}

// Folded paper

void IOOragami::Init() {
  if (!spriteRenderer) spriteRenderer = Get<SpriteRenderer>();
  totalStates = static_cast<int>(sprites.size());
  IOSimpleTap::Init();
  id = ID::ORAGAMI;
  onReleaseFilter.AddInteractors({ID::POSTERBOARD});
}

// Wraps in both directions: with 4 sprites, 4 becomes 0, and -1 stays -1 after the remainder and
// then becomes 3. The empty check also keeps the remainder from dividing by zero.
void IOOragami::UpdateState() {
  if (sprites.empty()) return;
  currentState %= totalStates;
  if (currentState < 0) currentState += totalStates;
  if (spriteRenderer) spriteRenderer->sprite = sprites[currentState];
}

// Frame photos

void IOFramePhoto::Init() {
  RollingSheet::Init();
  framesound = SoundManager::GetAudioKey(framesound, "");
}

void IOFramePhoto::ChangePosterState(bool open) {
  RollingSheet::ChangePosterState(open);
  currstate = open ? 1 : 0;
}

void IOFramePhoto::OnRestored() { ChangePosterState(currstate == 1); }

// Speed 0 holds "anim0" still until a tap sets the speed back to 1.
void IOFramePhoto::RollUp() {
  ChangePosterState(false);
  if (animator) {
    animator->Play("anim0");
    animator->speed = 0;
  }
}

// A frame opens the photo only when the numbers match, a poster board without a frame refuses it,
// and anything else rolls it up, after which only the trash goes on to the base class. The sound
// is left out when the touch began in a frame, since OnTap plays it.
bool IOFramePhoto::OnHoverEnter(IEntity& interactor) {
  if (const Ref<IOFrame> frame = interactor.GetNode().Get<IOFrame>(); frame && interactor.id == ID::POSTERBOARD) {
    if (frame->framenumber != framenumber) return false;
    if (framedTap < 0) PlaySound(framesound);
    ChangePosterState(true);
    tap = 0;
    a = 1;
    return true;
  }
  if (interactor.id == ID::POSTERBOARD) return false;
  RollUp();
  return interactor.id == ID::TRASH && RollingSheet::OnHoverEnter(interactor);
}

bool IOFramePhoto::OnHover(IEntity& interactor) {
  return interactor.id == ID::POSTERBOARD || RollingSheet::OnHover(interactor);
}

// Just opened over its frame, the first tap lets its held picture run; after that taps play it one way and back.
Ref<core::IObject> IOFramePhoto::OnPointerDown(Vec2 worldPoint, int pointerId) {
  // Must run before the base class takes the touch: lifting the photo out reaches the frame's
  // OnChildRemoved, which sets tap to 1.
  if (!IsSelected()) {
    const bool framed = parent && parent->GetNode().Get<IOFrame>();
    framedTap = framed ? tap : -1;
    framedA = a;
  }
  return RollingSheet::OnPointerDown(worldPoint, pointerId);
}

bool IOFramePhoto::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (framedTap >= 0 && parent && parent->GetNode().Get<IOFrame>()) {
    tap = framedTap;
    a = framedA;
  }
  framedTap = -1;
  PlaySound(framesound);
  // Just hung, a is 1 and tap is 0: the first tap only sets the held clip running, the second
  // plays "anim0" and the third "anim1".
  if (a == 1) {
    if (animator) animator->speed = 1;
    tap = 0;
    a = 0;
    return true;
  }
  if (animator) {
    animator->speed = 1;
    animator->Play(tap == 1 ? "anim1" : "anim0");
  }
  tap = tap == 1 ? 0 : 1;
  return true;
}

// Frames

void IOFrame::Init() {
  // Shares the poster board's id so that the release filter set in RollingSheet::Init matches
  // frames too.
  id = ID::POSTERBOARD;
  isStatic = true;
  onReleaseFilter.AddInteractors({ID::POSTER});
}

bool IOFrame::IsChildPresent() const { return GetNode().GetInChildren<IOFramePhoto>(Search::All) != nullptr; }

bool IOFrame::OnHandleInteractee(IObject& interactee) {
  const Ref<IOFramePhoto> photo = interactee.As<IOFramePhoto>();
  if (!photo || interactee.id != ID::POSTER) return false;
  // An occupied frame also rolls the refused photo up and resets its taps; a wrong number alone
  // leaves the photo as it is.
  if (photo->framenumber != framenumber || childpresent) {
    if (childpresent) {
      photo->RollUp();
      photo->tap = 1;
    }
    return false;
  }
  childpresent = true;
  photo->ChangePosterState(true);
  photo->SetParent(this);
  photo->SetLocalPosition(photoposition ? photoposition->LocalPosition() : Vec3(0, 0, -0.1F));
  child = photo;
  return true;
}

void IOFrame::OnChildRemoved(IEntity& removed) {
  // Compared by address: another poster leaving the node must not mark the frame empty.
  if (removed.id != ID::POSTER || !child || &removed != child.Get()) return;
  childpresent = false;
  child->RollUp();
  child->tap = 1;
  child = nullptr;
}

// The photo in it is what a finger takes.
Ref<IObject> IOFrame::OnPointerDown(Vec2 worldPoint, int pointerId) {
  return child ? child->OnPointerDown(worldPoint, pointerId) : nullptr;
}

}  // namespace lumo::services
