#include "play/Child.h"

#include "core/entities/IObject.h"
#include "core/surfaces/IEGround.h"
#include "core/systems/IInputSystem.h"
#include "core/systems/IOScrollingObject.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerArea.h"
#include "objects/library/wrappers/IOWrapper.h"
#include "play/Room.h"
#include "shell/SceneBuilder.h"

namespace lumo::play {
namespace {

constexpr int kScrollingFinger = 99;
constexpr float kFingerSpeed = 0.04F;  // screen widths a frame
constexpr float kLiftTime = 0.45F;     // seconds until what was picked up has risen above the finger
constexpr float kLandingTime = 0.75F;
constexpr float kAboveSurface = 0.1F;
constexpr float kCloseEnough = 0.03F;
constexpr int kMaxGlideFrames = 20 * kFramesPerSecond;

bool IsWidgetOnScreen(const Ref<Node>& object) {
  DrawScope scope;
  for (Ref<Node> node = object; node; node = node->Parent()) {
    for (const auto& modifier : node->GetAll<DrawModifier>()) modifier->Modify(scope);
  }
  return scope.onScreen;
}

/// A point that belongs to an object may lie on the screen's canvas instead of in the world.
Vec2 ToPixels(Vec2 point, const Ref<Node>& object = nullptr) {
  if (object) return WorldToScreenOf(*object, point);
  return Camera::Main() ? Camera::Main()->WorldToScreen(point) : Env().screenSize / 2.0F;
}

/// Points spread over the rectangle, the most central first.
std::vector<Vec2> SpotsIn(const Rect& area) {
  constexpr int kRings = 5;
  std::vector<Vec2> spots;
  for (int column = -kRings; column <= kRings; ++column) {
    for (int row = -kRings; row <= kRings; ++row) spots.emplace_back(column, row);
  }
  std::ranges::stable_sort(spots, {}, [](Vec2 spot) { return glm::dot(spot, spot); });
  for (Vec2& spot : spots) spot = area.Center() + spot * area.Size() / (2.0F * kRings + 1);
  return spots;
}

Vec2 PixelToTouch(const At& at) {
  const Ref<Node> node = at.Object();
  if (const auto object = node ? node->Get<core::IObject>() : nullptr) {
    const Rect view = Camera::Main()->View();
    for (const Vec2 spot : SpotsIn(object->TouchCollider().Bounds())) {
      // A widget over the spot would take the finger first.
      if (view.Contains(spot) && Room::FrontAt(spot) == object && !PointerArea::At(ToPixels(spot))) {
        return ToPixels(spot);
      }
    }
  }
  return ToPixels(at.Middle(), node);
}

/// The shelf that the target is, or the first one of a piece of furniture.
Ref<core::IEGroundSurface> SurfaceOf(const Ref<Node>& target) {
  if (!target) return nullptr;
  const auto surface = target->Get<library::IOWrapper>() ? target->GetInChildren<core::IEGroundSurface>()
                                                         : target->Get<core::IEGroundSurface>();
  return surface.As<core::IEGround>() ? nullptr : surface;
}

/// Where the carried object's position must be for it to be over the target.
Vec2 GoalOver(const At& target, const core::IObject& carried) {
  if (!target.Object()) return target.Middle();
  const Vec2 position = carried.Position();
  if (const auto surface = SurfaceOf(target.Object())) {
    return {surface->Bounds().Center().x, position.y - carried.Bottom() + surface->Top() + kAboveSurface};
  }
  return target.Middle() + position - carried.Bounds().Center();
}

}  // namespace

Ref<Node> At::Object() const {
  if (const auto* name = std::get_if<std::string>(&where)) return Room::Find(*name);
  const auto* node = std::get_if<Ref<Node>>(&where);
  if (node && !*node) throw PlayError("the object to touch is gone");
  return node ? *node : nullptr;
}

Vec2 At::Middle() const {
  const Ref<Node> node = Object();
  if (!node) return std::get<Vec2>(where);
  const auto collider = node->Get<Collider>();
  return collider ? collider->ShapeBounds().Center() : Vec2(node->Position());
}

Vec2 Child::PixelOf(const At& at) { return PixelToTouch(at); }

void Child::Tap(const At& at) {
  BringIntoView(at);
  Down(0, at);
  game.Step(2);
  Up(0);
  game.Step(2);
}

void Child::GoThrough(const At& door) {
  Tap(door);
  game.WaitUntil(shell::SceneBuilder::IsSceneLoading, "a load to begin", 5);
  game.WaitForScene();
}

void Child::Drag(const At& from, const At& to) {
  // Found first: of several with one name, the leftmost may be another by the time the finger arrives.
  const At target = to.Object() ? At(*to.Object()) : to;
  PickUp(from);
  CarryTo(target);
  LetGo();
}

void Child::PickUp(const At& at, int finger) {
  BringIntoView(at);
  Down(finger, at);
  game.Wait(kLiftTime);
}

void Child::CarryTo(const At& to, int finger) {
  const auto carried = [this, finger]() -> Ref<core::IObject> {
    const auto hub = Room::FindHub();
    if (!hub || !hub->iInputSystem) return nullptr;
    const auto owner = hub->iInputSystem->GetPointerEventListener(pointerIds.at(finger));
    return owner && !owner->isStatic && !owner->GetNode().IsWithin(hub->Camera->GetNode()) ? owner : nullptr;
  };
  // What is pulled out of a drawer or a dispenser only comes to the finger on the way, so each pass looks again.
  constexpr int kPasses = 4;
  const At target = to.Object() ? At(*to.Object()) : to;
  const Ref<Node> targetObject = to.Object();
  for (int pass = 0; pass < kPasses && !targetObject.IsExpired(); ++pass) {
    const Ref<core::IObject> object = carried();
    if (pass > 0 && (!object || glm::distance(GoalOver(target, *object), Vec2(object->Position())) < kCloseEnough))
      return;
    const Vec2 fingerPoint = Camera::Main()->ScreenToWorld(fingers.at(finger));
    const Vec2 goal = object ? GoalOver(target, *object) + fingerPoint - Vec2(object->Position()) : target.Middle();
    Glide(finger, [&] { return ToPixels(goal, targetObject); });
    game.Wait(kLiftTime);
  }
}

void Child::LetGo(int finger) {
  Up(finger);
  game.Wait(kLandingTime);
}

// Towards a point out of sight the finger waits at the screen's edge, which makes the room scroll.
void Child::Glide(int finger, const std::function<Vec2()>& pixel) {
  const Vec2 screen = Env().screenSize;
  Vec2 lastWanted = pixel();
  for (int frame = 0, stillFrames = 0; frame < kMaxGlideFrames && stillFrames < 3; ++frame) {
    const Vec2 wanted = pixel();
    const Vec2 next =
        MoveTowards(fingers.at(finger), glm::clamp(wanted, Vec2(1), screen - 1.0F), kFingerSpeed * screen.x);
    const bool isStill = glm::distance(next, fingers.at(finger)) < 0.01F && std::exchange(lastWanted, wanted) == wanted;
    stillFrames = isStill ? stillFrames + 1 : 0;
    MoveOnScreen(finger, next);
  }
}

void Child::Down(int finger, const At& at) {
  Input& input = Service<Input>();
  int id = 0;
  while (input.Pointer(id)) ++id;
  pointerIds[finger] = id;
  input.Press(finger, fingers[finger] = PixelToTouch(at));
  game.Step();
}

void Child::Move(int finger, const At& at) { MoveOnScreen(finger, ToPixels(at.Middle(), at.Object())); }

void Child::MoveOnScreen(int finger, Vec2 pixel) {
  Service<Input>().Move(finger, fingers[finger] = pixel);
  game.Step();
}

void Child::Up(int finger) {
  Service<Input>().Lift(finger, fingers[finger]);
  game.Step();
}

void Child::BringIntoView(const At& at) {
  const Ref<Node> object = at.Object();
  if (IsWidgetOnScreen(object) || (object && object->IsWithin(Camera::Main()->GetNode()))) return;
  ScrollTo(at.Middle().x);
}

void Child::ScrollTo(float worldX) {
  constexpr int kMaxSwipes = 12;
  constexpr float kWellInside = 0.33F;  // view widths from the middle
  constexpr float kRestTime = 0.15F;    // seconds of holding still, so that there is no fling
  for (int swipe = 0; swipe < kMaxSwipes && Room::FindHub(); ++swipe) {
    const Ref<core::IOScrollingObject> background = Room::Hub().scrollingListner;
    const Rect view = Camera::Main()->View();
    const float way = std::clamp(worldX, background->LeftLimit(), background->RightLimit()) - view.Center().x;
    if (std::abs(worldX - view.Center().x) < kWellInside * view.Width() || std::abs(way) < kCloseEnough) return;

    const Rect startArea =
        Rect::Around(view.Center() + Vec2(Sign(way) * view.Width() / 5, 0), view.Size() * Vec2(0.5F, 0.8F));
    const std::vector<Vec2> spots = SpotsIn(startArea);
    const auto free = std::ranges::find_if(spots, [&](Vec2 spot) { return Room::FrontAt(spot) == background; });
    if (free == spots.end()) return;
    Down(kScrollingFinger, *free);
    const Vec2 end = ToPixels(*free - Vec2(way, 0));
    Glide(kScrollingFinger, [end] { return end; });
    game.Wait(kRestTime);
    Up(kScrollingFinger);
  }
}

void Child::Back() {
  Service<Input>().PressBack();
  game.Step();
}

void Child::LeaveAndReturn() { game.Open(Room::Name()); }

}  // namespace lumo::play
