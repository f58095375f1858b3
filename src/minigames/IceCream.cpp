/*
 * Runs an ice-cream counter whose panel slides in and out of view. The scoop takes a ball from a
 * tub it is held over and hands it to the cone, which stacks the balls and remembers their
 * flavours in order. Letting go of the scoop raises an event; the counter answers it by sending
 * the panel away, spawning an ice cream with the same flavours, offering it to the stand and
 * emptying the cone. The handles panelMove and ballMove, with isMakingICeCream, keep these
 * routines from overlapping.
 */
#include "minigames/IceCream.h"

#include <cmath>

#include "core/ID.h"
#include "core/sound/SoundManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "objects/library/food/IOEatableItem.h"

namespace lumo::minigames {

namespace ID = core::ID;
using core::IEntity;
using core::IObject;
using core::SoundManager;

LUMO_DEFINE(IceCreamMiniGame);
LUMO_DEFINE(IceCreamTexture);
LUMO_DEFINE(Scoop_IceCream);
LUMO_DEFINE(Cone_IceCream);
LUMO_DEFINE(Stand_IceCream);

namespace {

constexpr const char* kBallName = "fill";

Node& MakeBall(Node& parent, Vec3 localPosition, const Sprite& sprite) {
  Node& ball = Node::Create(kBallName, parent);
  ball.SetLocalPosition(localPosition);
  ball.Add<SpriteRenderer>().sprite = sprite;
  return ball;
}

}  // namespace

float EaseInOutBack(float t) {
  // The curve runs from 0 to 1 through 0.5 at the middle, but leaves that range on the way: t =
  // 0.25 gives about -0.1 and t = 0.75 about 1.1, so a mover backs off a little before it starts
  // and overshoots before it settles.
  constexpr float kOvershoot = 1.70158F * 1.525F;
  if (t < 0.5F) return (std::pow(2 * t, 2.0F) * ((kOvershoot + 1) * 2 * t - kOvershoot)) / 2;
  return (std::pow(2 * t - 2, 2.0F) * ((kOvershoot + 1) * (t * 2 - 2) + kOvershoot) + 2) / 2;
}

// The counter

void IceCreamMiniGame::Init() {
  isStatic = true;
  if (scoop) {
    scoop->miniGame = this;
    scoop->OnScoopReleased.Add(this, [this] { CreateIceCream(); });
  }
  if (poof) poof->Stop();
}

bool IceCreamMiniGame::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (IsBusy()) return false;
  panelMove = Start(MovePanel());
  return true;
}

// Goes the same way as a tap, so it too is ignored while the panel moves or an ice cream is being
// made.
void IceCreamMiniGame::CancelGame() { OnTap(Position(), 0); }

// A scoop let go while the panel is away or on its way, or while an ice cream is being made, makes none: it would
// double the ice cream, or bring the panel down again.
void IceCreamMiniGame::CreateIceCream() {
  if (!IsOpen()) return;
  Start(MakeIceCream());
}

Routine IceCreamMiniGame::MovePanel() {
  if (!miniGameTransform) {
    panelMove = {};
    co_return;
  }
  const Vec3 start = miniGameTransform->Position();
  const Vec3 end = start + Vec3(0, isMovingUp ? moveDistance : -moveDistance, 0);
  // Turned at the start of the move, so during it the flag already names the next direction;
  // IsOpen therefore has to look at panelMove as well.
  isMovingUp = !isMovingUp;
  if (scoop) scoop->ToggleAllColliders(false);
  float t = 0;
  while (t <= 1) {
    t += kFrameTime;
    // The last step takes t past 1; cut back to 1, it puts the panel exactly on its end, so
    // repeated moves do not drift.
    if (miniGameTransform) miniGameTransform->SetPosition(start + EaseInOutBack(std::min(t, 1.0F)) * (end - start));
    co_await NextFrame();
  }
  if (scoop) scoop->ToggleAllColliders(true);
  panelMove = {};
}

Routine IceCreamMiniGame::MakeIceCream() {
  // Stays set through the waits and the panel's move until the cone is emptied, so that neither a
  // tap nor a second release can start anything in between.
  isMakingICeCream = true;
  co_await Seconds(kMakingWait);
  panelMove = Start(MovePanel());
  while (panelMove) co_await NextFrame();
  if (poof) poof->Play();
  co_await Seconds(kPoofWait);
  if (iceCream && standIceCream && iSystem) {
    IObject& made = Spawn(iceCream, standIceCream->Position());
    // Copied, because the loop below gives up a frame after each flavour.
    const std::vector<int> flavours = cone ? cone->addedFlavours : std::vector<int>{};
    for (int i = 0; i < std::ssize(flavours); ++i) {
      // A flavour with no picture is left out, rather than shown as nothing.
      if (flavours[i] >= 0 && flavours[i] < std::ssize(iceCreamTextures)) {
        // The height goes by the place in the list, so a flavour left out leaves a gap: the third
        // ball stands at 0.25 + 0.2 * 2 = 0.65 with or without the second.
        MakeBall(made.GetNode(), Vec3(0, kFirstBall + kBallRise * i, -0.25F - 0.1F * i), iceCreamTextures[flavours[i]]);
      }
      co_await NextFrame();
    }
    if (standIceCream && !standIceCream->OnHandleInteractee(made)) made.OnReleased();
  }
  if (cone) cone->ResetFlavours();
  isMakingICeCream = false;
}

// A tub

void IceCreamTexture::Init() {
  id = ID::ICECREAM;
  isStatic = true;
}

// The scoop

void Scoop_IceCream::Init() {
  localPos = LocalPosition();
  onReleaseFilter.AddInteractors({ID::ICECREAM, ID::CONE_ICECREAM});
  fillScoopSound = SoundManager::GetAudioKey(fillScoopSound, "");
}

bool Scoop_IceCream::IsOverlapAABB(const IEntity& other) const {
  const Rect own = InteracteeCollider().Bounds();
  const Rect its = other.Bounds();
  return own.max.x > its.min.x && own.min.x < its.max.x && own.min.y < its.max.y && its.min.y < own.max.y;
}

// Only a tub and the cone are what a scoop works on: an ice cream made earlier shares the tubs' kind.
bool Scoop_IceCream::OnHoverEnter(IEntity& interactor) {
  // Begun anew at each entry, so that time spent over one tub does not count towards the next.
  scoopTime = 0;
  if (interactor.Get<IceCreamTexture>() || interactor.Get<Cone_IceCream>()) return true;
  return IObject::OnHoverEnter(interactor);
}

bool Scoop_IceCream::OnHover(IEntity& interactor) {
  if (const Ref<IceCreamTexture> tub = interactor.Get<IceCreamTexture>()) {
    scoopTime += kFrameTime;
    if (scoopTime <= kScoopTime) return true;
    currentTexture = tub;
    FillScoop(*tub);
    return false;
  }
  if (const Ref<Cone_IceCream> cone = interactor.Get<Cone_IceCream>()) {
    // If the cone is still moving a ball, FillCone takes nothing and this one stays in the scoop.
    // Once taken, it hangs under the cone, where Ball() no longer finds it.
    if (const Ref<Node> ball = Ball(); ball && currentTexture) cone->FillCone(ball, currentTexture->FlavourId());
    return false;
  }
  return IObject::OnHover(interactor);
}

Ref<Node> Scoop_IceCream::Ball() const { return GetNode().Find(kBallName); }

void Scoop_IceCream::FillScoop(const IceCreamTexture& tub) {
  if (const Ref<Node> old = Ball()) {
    // Detached before it is destroyed, so that Ball() can find only the new one.
    old->SetParent(nullptr);
    old->Destroy();
  } else {
    PlaySound(fillScoopSound);
  }
  filledScoop = MakeBall(GetNode(), kBallPlace, tub.scoopSprite);
}

void Scoop_IceCream::OnReleased() {
  hoverInteractor = nullptr;
  if (miniGame && miniGame->miniGameTransform) {
    SetParent(nullptr);
    GetNode().SetParent(miniGame->miniGameTransform);
    MoveToLocal(localPos);
  }
  // Raised at every release, whether or not the cone has balls; an open counter then makes an ice
  // cream even from an empty cone, just without balls.
  OnScoopReleased.Raise();
}

// The cone

void Cone_IceCream::Init() {
  id = ID::CONE_ICECREAM;
  isStatic = true;
  addedFlavours.clear();
  fillObjects.clear();
  fillConeSound = SoundManager::GetAudioKey(fillConeSound, "");
  restOffset = MainCollider().Offset();
}

void Cone_IceCream::FillCone(Ref<Node> ball, int flavourId) {
  if (ballMove || !ball) return;
  addedFlavours.push_back(flavourId);
  fillObjects.push_back(ball);
  PlaySound(fillConeSound);
  ballMove = Start(MoveBall(ball));
}

Routine Cone_IceCream::MoveBall(Ref<Node> ball) {
  ball->SetParent(content ? content : Ref<Node>(GetNode()));
  const Vec3 start = ball->Position();
  // FillCone has already listed this ball, so n is 1 for the first: it comes to rest 0.85 plus a
  // quarter of the cone's height up, at a depth of -0.2.
  const int n = ScoopCount();
  const Vec3 end = GetNode().ToWorld(Vec3(0, kBallStep * n + 0.25F * Height(), -0.1F * (n + 1)));
  float t = 0;
  while (t <= 1) {
    t += kFrameTime;
    if (!ball) break;
    const Vec3 at = start + EaseInOutBack(std::min(t, 1.0F)) * (end - start);
    ball->SetPosition(Vec3(at.x, at.y, end.z));
    co_await NextFrame();
  }
  // The top ball is where the scoop must touch next.
  MainCollider().SetOffset(restOffset + Vec2(0, kColliderStep * n));
  ballMove = {};
}

void Cone_IceCream::ResetFlavours() {
  // The move is stopped before the balls go, or it would raise the collider again after the reset
  // below.
  ballMove.Stop();
  ballMove = {};
  for (const Ref<Node>& ball : fillObjects) {
    if (ball) ball->Destroy();
  }
  fillObjects.clear();
  addedFlavours.clear();
  MainCollider().SetOffset(restOffset);
}

// The stand

void Stand_IceCream::Init() {
  id = ID::MUG_HOLDER;
  isStatic = true;
}

bool Stand_IceCream::OnHandleInteractee(IObject& interactee) {
  if (interactee.id != ID::ICECREAM || !interactee.Get<library::IOIceCreamMonster>())
    return IObject::OnHandleInteractee(interactee);
  for (const Ref<Node>& place : contents) {
    if (!place) continue;
    const Ref<IEntity> shelf = place->Get<IEntity>();
    // A shelf is taken when it holds something, a plain node when it has any child.
    if (shelf ? !shelf->HeldObjects().empty() : place->ChildCount() > 0) continue;
    if (!shelf) {
      Hold(interactee, Vec3(0), place);
      return true;
    }
    // A place is a shelf, which keeps what stands on it.
    interactee.SetPosition(place->Position() + Vec3(0, interactee.Height() / 2, 0));
    return interactee.SettleOn(*shelf);
  }
  return false;
}

}  // namespace lumo::minigames
