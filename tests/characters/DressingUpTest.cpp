/*
 * Plays two longer stories: a breakfast kept across a relaunch, and up to 300 random moves in the
 * parlour with a return to the room after each twentieth. Both look for things lost or doubled
 * when the room is saved and restored. Characters are looked up again after a relaunch or return,
 * not held in references across it.
 */
#include "characters/Parlour.h"
#include "engine/system/Random.h"

namespace lumo::characters {
namespace {

struct Breakfast : GameTest {
  Breakfast() : GameTest("Apartment_Kitchen") {}
};

TEST_F(Breakfast, TomComesOutOfTheDrawerSitsEatsAndIsFoundThereAgain) {
  child.Tap("DrawerButton");
  child.Wait(1.5F);
  child.Drag("Tom", "Chair#1");
  child.Tap("DrawerButton");
  child.Wait(1.5F);
  CharacterBehaviour& tom = room.Get<CharacterBehaviour>("Tom");
  child.Drag("BirthdayCake", *tom.GetNode().FindDeep("Mouth"));
  EXPECT_EQ(room.TimesHeard("eating"), 1);
  child.Drag("Apple", "Tom/LeftHand");

  child.Relaunch();
  EXPECT_EQ(room.HolderOf("Tom"), "Chair");
  EXPECT_EQ(room.Get<CharacterBehaviour>("Tom").CurrentState()->Name(), "Sit");
  EXPECT_TRUE(room.IsIn("Apple", "Tom"));
  EXPECT_EQ(room.Count("Apple"), 1);
  EXPECT_EQ(room.Count("BirthdayCake"), 1);
}

TEST_F(Parlour, HoweverThingsArePassedAboutThereIsOneOfEach) {
  const std::vector<std::string> people = {"Tom", "Mia", "Bo", "Dot", "Puppy", "Pony"};
  const std::vector<std::string> things = {"Cap",     "VanishingHat", "SpaceHelmet", "FlowerCrown", "CinemaGlasses",
                                           "Medal",   "CatMask",      "Bandage",     "BandAid",     "PinkTintGlasses",
                                           "Wellies", "Raincoat",     "Pacifier",    "BerryRomper", "common/Glass"};
  // A fixed seed draws the same numbers on each run, so a failing move named by the trace can be
  // reached again.
  RandomGenerator dice(3);
  for (const std::string& name : people) Bring(name, dice.Range(3.0F, 24.0F));
  for (const std::string& name : things) Lay(name, dice.Range(2.0F, 22.0F));

  for (int move = 1; move <= 300 && !HasFailure(); ++move) {
    SCOPED_TRACE(move);
    std::vector<Ref<core::IEntity>> entities = Hub().GetNode().GetAllInChildren<core::IEntity>();
    std::erase_if(entities, [](const auto& entity) { return !entity->iSystem || entity->Position().z < -20; });
    const Ref<core::IObject> carried = dice.Pick(entities).As<core::IObject>();
    const Ref<core::IEntity> target = dice.Pick(entities);
    // The target may be a person, or even the carried thing itself. A pick that cannot be moved,
    // or a target outside the room, uses up the move without a drag.
    if (carried && !carried->isStatic && Hub().Extent().Contains(target->Position())) {
      child.Drag(*carried, target->Bounds().Center());
    }
    if (dice.Chance(0.05F)) Tom().CurrentState()->SetAnimation(Posture() == "Stand" ? "dance_1" : "");
    if (move % 20 != 0) continue;

    const Json before = Tom().Record()["wearables"];
    const std::string posture = Posture();
    // A rider comes back on foot, so riding has to be read before leaving.
    const bool isRiding = room.HolderOf("Tom") == "Pony";
    LeaveAndReturn();
    child.Wait(1);
    EXPECT_EQ(Tom().Record()["wearables"], before);
    EXPECT_EQ(Posture(), isRiding ? "Stand" : posture);
    for (const std::string& name : people) EXPECT_EQ(CountAll(name), 1) << name;
    // Counts go by the name after the folder: common/Glass becomes Glass, while Cap has no slash,
    // so npos + 1 wraps to 0 and keeps the whole name.
    for (const std::string& name : things) EXPECT_EQ(CountAll(name.substr(name.find('/') + 1)), 1) << name;
  }
}

}  // namespace
}  // namespace lumo::characters
