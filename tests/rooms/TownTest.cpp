// What must hold in every room. The rooms are found in the baked packages, so a new one is covered by itself.

#include "characters/PaletteObject.h"
#include "core/entities/IOSimple.h"
#include "core/surfaces/IEMainGround.h"
#include "core/systems/IInputSystem.h"
#include "core/systems/InteractiveSystem.h"
#include "core/systems/SceneItems.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/PointerArea.h"
#include "objects/town_services/shop/Hangers.h"
#include "palette/BatchPaletteContent.h"
#include "palette/CharacterPalette.h"
#include "play/Monkey.h"
#include "play/Town.h"
#include "shell/GameManager_2.h"
#include "shell/GameSceneDataScriptable.h"
#include "support/GameTest.h"

namespace lumo {
namespace {

using core::IObject;
using testing::IsEmpty;

std::vector<std::string> ListOf(std::vector<std::string> (*list)()) {
  const play::Game game(TestEnvironment({}));
  return list();
}

std::string NameOfCase(const testing::TestParamInfo<std::string>& info) { return info.param; }

using Places = std::multimap<std::string, Vec2>;

struct EveryRoom : GameTest, testing::WithParamInterface<std::string> {
  bool IsListed() const {
    const auto& listed = shell::GameManager_2::Instance().GameSceneData().gameScenesData;
    return std::ranges::count(listed, GetParam(), &shell::GameSceneData::sceneName) > 0;
  }

  /// From the island's screen. Each hidden room's own tests go through its secret way.
  void Enter() { IsListed() ? child.GoThrough(GetParam()) : game.Open(GetParam()); }

  /// A plain thing that lies in the open.
  Ref<IObject> SomethingToCarry() {
    for (const Ref<IObject>& object : room.Touchables()) {
      const bool isPlain = &object->Type() == &core::IOSimple::StaticType() && !object->isStatic;
      const auto& router = room.Hub().iInputSystem;
      if (isPlain && object->belongsToChild && router->OverlappingListeners(object->Position()).front() == object)
        return object;
    }
    return nullptr;
  }

  /// Where everything that is saved lies, by GUID.
  Places WhereThingsAre() {
    Places places;
    for (const Ref<IObject>& object : room.Hub().GetNode().GetAllInChildren<IObject>()) {
      const bool isSaved = object->belongsToChild || object.As<characters::PaletteObject>();
      // Fish swim about their tank, and so have no one place.
      const bool swims = object->parent && object->parent->id == core::ID::FISHTANK;
      // Nor has what hangs on a turning rack, which goes round with it.
      const bool turns = object->parent && object->parent->GetNode().GetInParents<services::IORotatingHanger>();
      if (isSaved && !swims && !turns && !object->GetNode().IsWithin(room.Hub().Camera->GetNode())) {
        places.emplace(object->templateGuid, object->Position());
      }
    }
    return places;
  }

  /// What floats bobs up and down, and so is given some room.
  static std::vector<std::string> Changes(const Places& before, Places after) {
    constexpr Vec2 kTolerance(0.05F, 0.25F);
    std::vector<std::string> changes;
    for (const auto& [guid, place] : before) {
      const auto [first, end] = after.equal_range(guid);
      const auto same = std::find_if(first, end, [&](const auto& other) {
        return glm::all(glm::lessThan(glm::abs(other.second - place), kTolerance));
      });
      if (same == end) {
        changes.push_back(fmt::format("{} has left {}", guid, Json(place).Dump()));
      } else {
        after.erase(same);
      }
    }
    for (const auto& [guid, place] : after) changes.push_back(fmt::format("{} is now at {}", guid, Json(place).Dump()));
    return changes;
  }
};

TEST_P(EveryRoom, IsWideAndFullOfThingsToTouch) {
  game.Open(GetParam());
  std::set<const TypeInfo*> behaviours;
  for (const Ref<IObject>& object : room.Touchables()) behaviours.insert(&object->Type());
  EXPECT_GE(room.Hub().Extent().Width(), 40);
  EXPECT_GE(room.Touchables().size(), 35U);
  EXPECT_GE(behaviours.size(), 8U);
}

TEST_P(EveryRoom, IsPaintedFromEndToEnd) {
  constexpr float kBackdropDepth = 30;  // where the scenery behind everything lies
  constexpr float kSlack = 0.05F;
  game.Open(GetParam());
  const Rect extent = room.Hub().Extent();
  float left = extent.max.x;
  float right = extent.min.x;
  for (const Ref<Renderer>& renderer : room.Hub().GetNode().GetAllInChildren<Renderer>()) {
    if (std::abs(renderer->GetNode().Position().z - kBackdropDepth) > kSlack) continue;
    left = std::min(left, renderer->Bounds().min.x);
    right = std::max(right, renderer->Bounds().max.x);
  }
  EXPECT_LE(left, extent.min.x + kSlack);
  EXPECT_GE(right, extent.max.x - kSlack);
}

TEST_P(EveryRoom, StartsWithNothingToTouchUnderAScreenButtonAtAnyShape) {
  constexpr float kStep = 4;  // pixels
  for (const Vec2 shape : {Vec2(1024, 768), Vec2(1280, 720), Vec2(1680, 720)}) {
    Env().screenSize = shape;
    game.Open(GetParam());
    const std::vector<Ref<IObject>> touchables = room.Touchables();
    // Where each thing lies under each button, in the world.
    std::map<std::pair<std::string, std::string>, Rect> covered;
    for (float x = kStep / 2; x < shape.x; x += kStep) {
      for (float y = kStep / 2; y < shape.y; y += kStep) {
        const Ref<PointerArea> button = PointerArea::At({x, y});
        if (!button) continue;
        const Vec2 point = Camera::Main()->ScreenToWorld({x, y});
        const Ref<IObject> under = room.Hub().iInputSystem->OverlappingListeners(point).front();
        if (!under || std::ranges::count(touchables, under) == 0) continue;
        const auto key = std::pair(under->GetNode().Path(), button->Name());
        const auto [found, isNew] = covered.try_emplace(key, Rect{point, point});
        found->second = found->second.Union(Rect{point, point});
      }
    }
    std::vector<std::string> faults;
    for (const auto& [what, where] : covered) {
      faults.push_back(fmt::format("{} lies under {} from {} to {}", what.first, what.second, Json(where.min).Dump(),
                                   Json(where.max).Dump()));
    }
    EXPECT_THAT(faults, IsEmpty()) << "at " << shape.x << "x" << shape.y;
  }
}

// What hangs on a wall by itself, with no shelf or holder under it, is seen there, in front of the wall, within the
// room, and a finger can touch it somewhere.
TEST_P(EveryRoom, ShowsWhatHangsAloneOnItsWallWithinReach) {
  constexpr float kFloorBoxZ = 25;  // behind that lie the rugs, the scenery and the backdrop
  constexpr int kSpots = 6;         // a side of the grid of spots tried
  game.Open(GetParam());
  child.Wait(2);
  const Rect extent = room.Hub().Extent();
  const Ref<core::IEMainGround> ground = room.Hub().GetNode().GetInChildren<core::IEMainGround>(Search::All);
  std::vector<std::string> faults;
  for (const Ref<IObject>& object : room.Touchables()) {
    const Ref<Node> above = object->GetNode().Parent();
    const bool nested = above && above->GetInParents<IObject>();  // a part of something, such as a pump's handle
    const bool alone = !nested && (!object->parent || object->parent.As<core::IEMainGround>());
    if (!object->isWallMount || !alone || object.As<characters::PaletteObject>()) continue;
    const Rect box = object->TouchCollider().Bounds();
    const std::string name = object->GetNode().Path();
    if (object->Position().z > kFloorBoxZ + 0.01F) faults.push_back(fmt::format("{} is behind the wall", name));
    if (ground && box.min.y < ground->Top() - 0.5F) faults.push_back(name + " hangs down onto the floor");
    if (box.min.y < extent.min.y || box.max.y > extent.max.y || box.min.x < extent.min.x || box.max.x > extent.max.x) {
      faults.push_back(name + " reaches out of the room");
    }
    bool reached = false;
    for (int i = 0; i < kSpots && !reached; ++i) {
      for (int j = 0; j < kSpots && !reached; ++j) {
        const Vec2 spot = box.min + box.Size() * Vec2((i + 0.5F) / kSpots, (j + 0.5F) / kSpots);
        reached = room.FrontAt(spot) == object;
      }
    }
    if (!reached) faults.push_back(name + " is covered all over");
  }
  EXPECT_THAT(faults, IsEmpty());
}

TEST_P(EveryRoom, IsReachedByTouchesAndKeepsWhatWasCarriedAbout) {
  game.Open("HomeScreen");
  child.GoThrough("Canvas/Play");
  child.GoThrough(fmt::format("Islands/{}", NameOf(play::IslandOf(GetParam()))));
  Enter();
  const Places untouched = WhereThingsAre();

  child.Tap("DrawerButton");
  child.Wait(1.5F);
  const Ref<IObject> person = palette::CharacterPalette::Of(room.Hub())->content->CharactersOnScreen().at(0);
  child.Drag(*person, {room.Hub().cameraPosition.x, -1});
  child.Tap("DrawerButton");
  child.Wait(1.5F);
  child.Drag(*person, Vec2(person->Position()) + Vec2(2, -0.5F));
  const Ref<IObject> thing = SomethingToCarry();
  ASSERT_TRUE(thing);
  child.Drag(*thing, {room.Hub().Extent().Center().x, -6.5F});
  child.Wait(3);
  const Places played = WhereThingsAre();
  EXPECT_EQ(played.count(person->templateGuid), 1U);
  EXPECT_GE(Changes(untouched, played).size(), 3U);

  child.Back();
  game.WaitForScene();
  ASSERT_NE(room.Name(), GetParam());
  Enter();
  EXPECT_THAT(Changes(played, WhereThingsAre()), IsEmpty());
}

TEST_P(EveryRoom, IsUnchangedByFiveIdleVisits) {
  game.Open(GetParam());
  const Places first = WhereThingsAre();
  const int objects = room.Dump().Size();
  for (int visit = 2; visit <= 5; ++visit) {
    child.Wait(3);
    child.LeaveAndReturn();
    ASSERT_THAT(Changes(first, WhereThingsAre()), IsEmpty()) << "visit " << visit;
    ASSERT_EQ(room.Dump().Size(), objects) << "visit " << visit;
  }
}

INSTANTIATE_TEST_SUITE_P(Town, EveryRoom, testing::ValuesIn(ListOf(play::AllRooms)), NameOfCase);

struct EveryPlace : GameTest, testing::WithParamInterface<std::string> {};

TEST_P(EveryPlace, BearsRandomPlay) {
  std::string script;
  EXPECT_NO_THROW(play::PlayLikeAMonkey(game, GetParam(), 1, 2, script))
      << "Repeat it with: ./tool monkey --room " << GetParam() << " --minutes 2";
  // Every holder declares what it keeps, so the net that catches what none kept stays empty.
  EXPECT_EQ(core::RescuedSoFar(), 0) << "see the warnings above: a holder that does not declare what it holds";
}

INSTANTIATE_TEST_SUITE_P(Town, EveryPlace, testing::ValuesIn(ListOf(play::AllPlaces)), NameOfCase);

}  // namespace
}  // namespace lumo
