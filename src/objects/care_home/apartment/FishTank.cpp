/*
 * Keeps fish swimming to and fro in a tank, each driven by its own routine. A fish that is dropped
 * fully inside is made a child of the tank and given a swim, which runs until the fish is removed.
 * The lists of fish and swims run in parallel, so the two must grow and shrink together. Colour
 * and animation calls act on the water and on the fish held at that moment.
 */
#include "objects/care_home/apartment/FishTank.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo::apartment {

using namespace core;

namespace {

constexpr float kEndInset = 0.5F;  // from the swimming area's edges
constexpr float kShortestLeg = 2.5F;
constexpr float kLongestLeg = 5;
constexpr float kInFront = 0.5F;

}  // namespace

LUMO_DEFINE(IOFishes);
LUMO_DEFINE(IOFishTank);

void IOFishes::Init() {
  IOSimple::Init();
  id = ID::FISHES;
  onReleaseFilter.AddInteractors({ID::FISHTANK});
}

void IOFishTank::Init() {
  id = ID::FISHTANK;
  if (areaLimit) {
    // Taken once, at start, and used as positions by the swims; without an area the limits keep
    // their earlier values.
    leftLimit = areaLimit->ShapeBounds().min.x;
    rightlimit = areaLimit->ShapeBounds().max.x;
  }
}

bool IOFishTank::OnHandleInteractee(IObject& interactee) {
  // Other things share the tank's kind in their filters, such as the spa's oils: only fish go in.
  if (!interactee.As<IOFishes>()) return false;
  // The fish's whole width must lie within the tank's: in a tank from 0 to 10, a fish from 9.5 to
  // 10.5 does not fit. A fish that fails is stood in front at the tank's bottom line and refused.
  const bool fits = Bounds().min.x <= interactee.Bounds().min.x && Bounds().max.x >= interactee.Bounds().max.x;
  if (fits && interactee.Bottom() >= Bottom()) {
    interactee.SetParent(this);
    StartFloating(interactee);
    return true;
  }
  interactee.MoveTo(WithZ(interactee.PositionAfterSettingBottom(Bottom()), Position().z - kInFront));
  return false;
}

void IOFishTank::StartFloating(IObject& fish) {
  // A fish and its swim share one index, which OnChildRemoved relies on to stop the right routine.
  child.emplace_back(fish);
  swims.push_back(Start(Float(fish)));
}

Routine IOFishTank::Float(Ref<IObject> fish) {
  const Ref<IOFishes> kind = fish.As<IOFishes>();
  const float speed = kind ? kind->speedLimit : 0;
  Vec3 from = WithZ(fish->Position(), Position().z + localZ);
  Vec3 to = from;
  Vec3 back = from;
  const bool leftFaced = kind && kind->isLeftFaced;
  // The first leg runs from the drop point to the end the fish faces, at the height where it was
  // dropped. With limits -4 and 4, a left-facing fish heads for -3.5 first and then for 3.5.
  to.x = leftFaced ? leftLimit + kEndInset : rightlimit - kEndInset;
  back.x = leftFaced ? rightlimit - kEndInset : leftLimit + kEndInset;
  fish->SetLocalScaleLerped(Vec3(1));
  // 1 means the way the picture was drawn, whether left or right; each turn mirrors it.
  float facing = 1;
  float time = 0;
  while (fish) {
    // The length is drawn afresh every frame while the clock gains half a frame's time, so a turn
    // cannot come before the clock passes 2.5 and must come once it is over 5.
    const float leg = Random().Range(kShortestLeg, kLongestLeg);
    if (time <= leg) {
      time += 0.5F * kFrameTime;
      // Speed is the share of the leg covered per unit of the clock: at 0.5 the fish arrives when
      // the clock reads 2, and the clamp holds it there until the turn.
      fish->SetPosition(glm::mix(from, to, std::clamp(time * speed, 0.0F, 1.0F)));
    } else {
      facing = -facing;
      fish->SetLocalScaleLerped({facing, 1, 1});
      from = to;
      std::swap(to, back);
      co_await NextFrame();
      time = 0;
      continue;
    }
    co_await NextFrame();
  }
}

void IOFishTank::OnChildRemoved(IEntity& removed) {
  const auto found = std::ranges::find_if(child, [&](const Ref<IObject>& fish) { return fish.Get() == &removed; });
  if (found == child.end()) return;
  const auto index = found - child.begin();
  // A swim left running would go on setting the position of a fish that has been taken out.
  swims[index].Stop();
  swims.erase(swims.begin() + index);
  child.erase(found);
}

void IOFishTank::ChangeColor(Color color) {
  // Each call closes only a small share of the remaining gap, so the colour needs repeated calls
  // and changes ever more slowly as it nears the target.
  for (const Ref<SpriteRenderer>& water : waterSprites)
    water->color = water->color + (color - water->color) * (kFrameTime * 0.5F);
}

void IOFishTank::StartAnimation() const { PlayOnFish("anim1"); }

void IOFishTank::StopAnimation() const { PlayOnFish("anim0"); }

void IOFishTank::PlayOnFish(std::string_view state) const {
  for (const Ref<IObject>& fish : child) {
    // Fish without an animator are passed over.
    if (const Ref<Animator> animator = fish ? fish->Get<Animator>() : nullptr) animator->Play(state);
  }
}

}  // namespace lumo::apartment
