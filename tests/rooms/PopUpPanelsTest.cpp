#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/PointerArea.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

/// A door or mirror whose game panel grows out beside it, and that panel.
struct PopUp {
  const char* room;
  const char* door;
  const char* panel;
};

constexpr PopUp kPopUps[] = {
    {"Bank_Vault", "NumberDoor", "NumberPanel"},      {"Bank_Vault", "SumDoor", "SumPanel"},
    {"Bank_Vault", "VaultDoor", "CodePanel"},         {"Bank_Hall", "VaultDoor", "SumGame"},
    {"Restaurant_Dining", "MirrorDoor", "MirrorPad"},
};

struct PopUpPanels : GameTest, testing::WithParamInterface<PopUp> {
  PopUpPanels() : GameTest("HomeScreen") {}

  /// What of the panel cannot be seen or touched: its pictures beyond the screen, its keys under a screen button.
  std::vector<std::string> Faults(const std::string& name) {
    const Node& panel = room.Find(name);
    const Camera& camera = *room.Hub().Camera;
    const Rect view = camera.View();
    std::vector<std::string> faults;
    for (const Ref<Renderer>& renderer : panel.GetAllInChildren<Renderer>()) {
      const Rect box = renderer->Bounds();
      if (!view.Contains(box.min) || !view.Contains(box.max))
        faults.push_back(renderer->GetNode().Path() + " is cut by the screen's edge");
    }
    constexpr float kStep = 4;  // pixels
    for (const Ref<core::IObject>& key : room.Touchables()) {
      if (!key->GetNode().IsWithin(panel)) continue;
      const Rect box = key->TouchCollider().Bounds();
      const Vec2 from = camera.WorldToScreen({box.min.x, box.max.y});
      const Vec2 to = camera.WorldToScreen({box.max.x, box.min.y});
      bool covered = false;
      for (float x = std::min(from.x, to.x); x <= std::max(from.x, to.x) && !covered; x += kStep) {
        for (float y = std::min(from.y, to.y); y <= std::max(from.y, to.y) && !covered; y += kStep)
          covered = PointerArea::At({x, y}) != nullptr;
      }
      if (covered) faults.push_back(key->GetNode().Path() + " lies under a screen button");
    }
    return faults;
  }
};

// On the narrowest screen, with its door at either side of the view, a panel opens whole and clear of the buttons.
TEST_P(PopUpPanels, OpenWholeInViewOnANarrowScreenWhereverTheRoomIsScrolled) {
  const PopUp& popUp = GetParam();
  Env().screenSize = Vec2(1024, 768);
  game.Open(popUp.room);
  child.Wait(3);
  const float half = room.Hub().cameraSize.x / 2;
  for (const float side : {-1.0F, 1.0F}) {
    child.ScrollTo(room.Position(popUp.door).x - (side * (half - 2)));
    child.Wait(2);
    child.Tap(popUp.door);
    child.Wait(2.5F);
    ASSERT_TRUE(room.Find(popUp.panel, Search::All).IsActive()) << popUp.door;
    EXPECT_THAT(Faults(popUp.panel), testing::IsEmpty()) << popUp.door << (side < 0 ? " at the left" : " at the right");
    child.LeaveAndReturn();
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, PopUpPanels, testing::ValuesIn(kPopUps),
                         [](const auto& info) { return std::string(info.param.room) + "_" + info.param.door; });

}  // namespace
}  // namespace lumo
