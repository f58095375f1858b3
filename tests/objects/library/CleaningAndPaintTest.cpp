#include "core/Yard.h"
#include "core/sound/SoundManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "objects/library/paint/IOColor.h"

namespace lumo::library {
namespace {

/// Stands for the hangar's spray: it unmarks the swatch that it had before.
class Spray : public Component, public PaintSpray {
  LUMO_COMPONENT(Spray, Component)

 public:
  void ColorChangeTo(Color colour, IOColor& swatch) override {
    // The old swatch is told before the new one is stored; the other way round, the call would
    // reach the swatch just chosen.
    if (chosen) chosen->StateChange();
    chosen = swatch;
    loaded = colour;
  }
  // Empties the colour but leaves chosen as it was, so a later ColorChangeTo still calls
  // StateChange on that swatch.
  void RemoveColor() override { loaded = kWhite; }

  Ref<IOColor> chosen;
  Color loaded = kWhite;
};
LUMO_DEFINE(Spray);

struct CleaningAndPaint : core::Yard {
  static float Strength(std::string_view stain) { return play::Room::Get<SpriteRenderer>(stain).color.a; }
  static core::SoundManager& Sounds() { return *Hub().Audio; }
};

TEST_F(CleaningAndPaint, ARubbedStainIsAsFaintNextTimeAndFadesOnFromThere) {
  room.Spawn("common/Stain", {22, 2});
  room.Spawn("common/Sponge", {14, -6});
  child.PickUp("Sponge");
  child.CarryTo("Stain");
  child.Wait(2);
  child.CarryTo(Vec2(14, 0));
  child.LetGo();
  const float rubbed = Strength("Stain");
  // The stain must be visibly rubbed yet far from gone, or there would be nothing left to fade on
  // from after the return.
  ASSERT_LT(rubbed, 0.8F);
  ASSERT_GT(rubbed, 0.3F);

  child.LeaveAndReturn();
  EXPECT_NEAR(Strength("Stain"), rubbed, 0.01F);
  child.PickUp("Sponge");
  child.CarryTo("Stain");
  // Keeps the highest value of ten frames, because a stain that sprang back to full strength at
  // the first touch and then faded could pass a check of the last frame alone.
  float strongest = 0;
  for (int frame = 0; frame < 10; ++frame) {
    game.Step();
    strongest = std::max(strongest, Strength("Stain"));
  }
  EXPECT_LE(strongest, rubbed + 0.01F);
}

TEST_F(CleaningAndPaint, ThePaintBottleSilencesTheRoomOnlyWhenItStopsPainting) {
  room.Spawn("common/RedPaint", {14, -6});
  room.Spawn("common/PaintableVase", {24, -5});
  child.Wait(3);  // past the room's first silence
  Sounds().PlayInLoop(Sound("fanfare"));
  child.PickUp("RedPaint");
  child.CarryTo(Vec2(10, 2));
  child.Wait(0.2F);
  EXPECT_TRUE(Sounds().IsPlaying()) << "carried about, it paints nothing";

  child.CarryTo("PaintableVase");
  child.Wait(1);
  EXPECT_NE(room.Get<SpriteRenderer>("PaintableVase").color, kWhite);
  // Started afresh, so that the silence below comes from carrying the bottle off the vase and not
  // from anything that happened while it painted.
  Sounds().PlayInLoop(Sound("fanfare"));
  child.CarryTo(Vec2(10, 2));
  game.Step(2);
  EXPECT_FALSE(Sounds().IsPlaying());
}

TEST_F(CleaningAndPaint, OneSwatchIsMarkedWhicheverIsTappedAndAfterAReload) {
  Spray& spray = Node::Create("Spray", Hub().GetNode()).Add<Spray>();
  std::vector<Ref<IOColor>> swatches;
  for (const auto& [name, x, colour] :
       {std::tuple("Red", 20.0F, Color{1, 0, 0, 1}), {"Blue", 23.0F, Color{0, 0, 1, 1}}}) {
    IOColor& swatch = Make<IOColor>(name, {x, 2, 20});
    swatch.colour = colour;
    swatch.iOColorSpray = spray.GetNode();
    swatch.clrSprite = Node::Create("Mark", swatch.GetNode());
    swatches.emplace_back(swatch);
  }
  // Joins the names of all marked swatches: none gives "", and two at once would give "RedBlue"
  // and fail.
  const auto marked = [&] {
    std::string names;
    for (const Ref<IOColor>& swatch : swatches) names += swatch->clrSprite->IsActiveSelf() ? swatch->Name() : "";
    return names;
  };
  // Each pair is the swatch tapped and the marks expected afterwards; a second tap on Red takes
  // its mark away and a third brings it back.
  const std::pair<const char*, const char*> taps[] = {{"Red", "Red"}, {"Red", ""}, {"Red", "Red"}, {"Blue", "Blue"}};
  for (const auto& [tapped, shown] : taps) {
    child.Tap(tapped);
    EXPECT_EQ(marked(), shown) << "after " << tapped;
  }
  EXPECT_EQ(spray.loaded, (Color{0, 0, 1, 1}));

  // Restored as chosen, while the spray, new to the visit, remembers none.
  spray.chosen = nullptr;
  // Blue is still marked from the last tap, and the spray no longer refers to it, so its mark has
  // to go without the spray's help.
  swatches[0]->Restore(Json::Object({{"state", "1"}}));
  EXPECT_EQ(marked(), "Red");
  child.Tap("Blue");
  EXPECT_EQ(marked(), "Blue");
}

}  // namespace
}  // namespace lumo::library
