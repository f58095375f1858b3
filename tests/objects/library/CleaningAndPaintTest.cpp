#include "core/Yard.h"
#include "core/sound/SoundManager.h"
#include "engine/render/SpriteRenderer.h"

namespace lumo::library {
namespace {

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
  ASSERT_LT(rubbed, 0.8F);
  ASSERT_GT(rubbed, 0.3F);

  child.LeaveAndReturn();
  EXPECT_NEAR(Strength("Stain"), rubbed, 0.01F);
  child.PickUp("Sponge");
  child.CarryTo("Stain");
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
  Sounds().PlayInLoop(Sound("fanfare"));
  child.CarryTo(Vec2(10, 2));
  game.Step(2);
  EXPECT_FALSE(Sounds().IsPlaying());
}

}  // namespace
}  // namespace lumo::library
