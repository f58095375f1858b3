/*
 * Checks what characters can wear: who accepts which item, where it goes, what it does while worn
 * and what happens when it comes off. Items are dragged onto a character, or handed straight to
 * OnHandleInteractee when the aim doesn't matter. The record then tells which slot holds what, and
 * counts by name reveal anything lost or duplicated. Many tests leave and return in between, since
 * a worn item is saved with its wearer and must neither vanish nor appear twice. Drip and Ring are
 * small entities that count the calls they get.
 */
#include "characters/Contacts.h"
#include "characters/Parlour.h"
#include "characters/wear/BodyWear.h"
#include "characters/wear/EyeWear.h"
#include "characters/wear/Tethered.h"
#include "engine/scene/Define.h"

namespace lumo::characters {
namespace {

TEST_F(Parlour, WhatIsPutOnIsKeptAndWhatItReplacesFallsToTheFloor) {
  // The columns are the slot, the item given first and the one that pushes it off.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"headWear", "Cap", "Crown"},         {"eyeWear", "Sunglasses", "StarGlasses"},
      {"neckWear", "Pearls", "Medal"},      {"maskWear", "FaceMask", "CatMask"},
      {"footWear", "Wellies", "MoonBoots"}, {"bodyWear", "Raincoat", "HeroCostume"},
  };
  for (const auto& [slot, first, second] : cases) {
    Give(first);
    Give(second);
  }
  const Sprite shirt = Picture("Shirt").sprite;
  const Sprite shoe = Picture("LFoot").sprite;
  LeaveAndReturn();
  Relaunch();

  for (const auto& [slot, first, second] : cases) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(Worn(slot), std::string("characters/") + second);
    EXPECT_EQ(CountAll(second), 1);
    EXPECT_EQ(CountAll(first), 1);
    EXPECT_EQ(room.HolderOf(first), "");
    EXPECT_LT(Thing(first).Bottom(), -6);
  }
  // The outfit Tom arrived in was pushed off by the raincoat, and it too must still exist exactly
  // once.
  EXPECT_EQ(CountAll("WeekendClothes"), 1);
  // The sprites were taken before the relaunch, so they are compared by GUID.
  EXPECT_EQ(Picture("Shirt").sprite.Guid(), shirt.Guid());
  EXPECT_EQ(Picture("LFoot").sprite.Guid(), shoe.Guid());
  EXPECT_TRUE(Picture("Cape").sprite);
}

TEST_F(Parlour, WhatIsPulledOffStaysOff) {
  Bring("Rose", 14);
  // Rose arrives wearing these glasses, so her template would supply them again. The record must
  // say none to prevent that, and the pair on the floor must stay the only one.
  child.Drag("WingedGlasses", {20, -6.5F});
  LeaveAndReturn();
  EXPECT_EQ(Worn("eyeWear", "Rose"), "none");
  EXPECT_EQ(CountAll("WingedGlasses"), 1);
  EXPECT_EQ(Thing("WingedGlasses").GetNode().LocalScale(), Vec3(1));
}

TEST_F(Parlour, WhatASeatedCharacterPushesOffDoesNotHangInTheAir) {
  child.Drag("Tom", "Chair");
  Give("Cap");
  Give("Crown");
  child.Wait(1);
  // The cap starts its fall from the height of a seated head, so it has to drop to the floor and
  // not stop at the seat.
  EXPECT_LE(Thing("Cap").Bottom(), core::kWallFoot + 0.01F);
}

TEST_F(Parlour, EveryoneTakesOnlyWhatFits) {
  // Fit depends on both sides: Bolt takes a cap but no raincoat, Bo takes a romper, and Dot takes
  // a swaddle but no romper.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"Tom", "CoralMaternityDress", false},
      {"Tom", "FacePaint", false},
      {"Tom", "Bandage", false},
      {"Tom", "Pacifier", false},
      {"Maya", "Raincoat", false},
      {"Maya", "CoralMaternityDress", true},
      {"Bolt", "Raincoat", false},
      {"Bolt", "Cap", true},
      {"Bo", "Cap", false},
      {"Bo", "BerryRomper", true},
      {"Dot", "Cap", false},
      {"Dot", "Pacifier", true},
      {"Dot", "StarSwaddle", true},
      {"Dot", "DuckRomper", false},
  };
  for (const auto& [name, item, fits] : cases) {
    EXPECT_EQ(Bring(name, 9).OnHandleInteractee(*Lay(item).Get<core::IObject>()), fits) << name << " " << item;
  }
  // While his touch collider is off, Tom refuses even a cap that would fit.
  Tom().EnableTouchCollider(false);
  EXPECT_FALSE(Tom().OnHandleInteractee(*Lay("Cap").Get<core::IObject>()));
  Tom().EnableTouchCollider(true);

  LeaveAndReturn();
  EXPECT_EQ(Worn("babyWear", "Bo"), "characters/BerryRomper");
  EXPECT_EQ(Worn("pacifier", "Dot"), "characters/Pacifier");
  // Slots that a character doesn't have are left out of its record altogether, not written as
  // none.
  EXPECT_FALSE(Person("Dot").Record().Has("skin"));
  EXPECT_FALSE(Person("Bolt").Record()["wearables"].Has("bodyWear"));
}

TEST_F(Parlour, CarriedClothesHangOnAFigure) {
  // The renderer is held by reference, so the same object is seen empty while carried and folded
  // again afterwards.
  const SpriteRenderer& own = *Lay("Raincoat").Get<SpriteRenderer>();
  const Sprite folded = own.sprite;
  child.PickUp("Raincoat");
  EXPECT_FALSE(own.sprite);
  EXPECT_EQ(room.Get<Mannequin>("Mannequin").shirt->sprite, room.Get<BodyWear>("Raincoat").shirt);
  child.LetGo();
  EXPECT_EQ(own.sprite, folded);
  EXPECT_FALSE(room.Has("Mannequin"));
}

TEST_F(Parlour, AHatsDecorationsComeAndGoWithIt) {
  Give("Cap");
  Give("FlowerCrown");
  const int decorations = room.Count("CrownButterfly");
  // Without this check, a crown that never made any butterflies would pass the count after the
  // return.
  EXPECT_GT(decorations, 0);
  LeaveAndReturn();
  EXPECT_EQ(room.Count("CrownButterfly"), decorations);
  child.Drag("FlowerCrown", {15, -6});
  EXPECT_EQ(room.Count("CrownButterfly"), 0);
}

TEST_F(Parlour, TheVanishingHatSparesOnlyItselfAndTheEyes) {
  Give("common/Glass", "Tom/LeftHand");
  Give("VanishingHat");
  child.Wait(2);
  EXPECT_EQ(Picture("Shirt").color.a, 0);
  EXPECT_EQ(Picture("eyeball_anim").color.a, 1);
  EXPECT_EQ(room.Get<SpriteRenderer>("VanishingHat").color.a, 1);
  // An invisible thing in the hand can't be touched either.
  EXPECT_FALSE(Thing("Glass").TouchCollider().IsEnabled());

  child.Drag("VanishingHat", {15, -6});
  EXPECT_EQ(Picture("Shirt").color.a, 1);
  // This part is meant to be clear, so coming back into view can't just set every alpha to 1.
  EXPECT_EQ(Picture("filler").color, kClear);
  EXPECT_TRUE(Thing("Glass").TouchCollider().IsEnabled());
}

TEST_F(Parlour, WhatIsPulledOffAtOnceLeavesNoTrace) {
  for (const char* name : {"VanishingHat", "BicycleHelmet"}) {
    core::IObject& hat = *Lay(name).Get<core::IObject>();
    Tom().OnHandleInteractee(hat);
    // The hat comes off while its effect is still under way. The three seconds after that give any
    // late step time to show up on the shirt, the hair or the hat.
    child.Wait(0.2F);
    hat.SetParent(nullptr);
    child.Wait(3);
    EXPECT_EQ(Picture("Shirt").color.a, 1) << name;
    EXPECT_TRUE(Part("ForeHair").IsActive()) << name;
    EXPECT_EQ(room.Get<SpriteRenderer>(name).color.a, 1) << name;
  }
}

TEST_F(Parlour, AHelmetHidesTheHairForAsLongAsItIsWorn) {
  Give("BicycleHelmet");
  EXPECT_FALSE(Part("ForeHair").IsActive());
  Give("Cap");
  EXPECT_TRUE(Part("ForeHair").IsActive());
  // The hair has to return at its own scale of 1.333, not at 1.
  EXPECT_EQ(Part("ForeHair").LocalScale(), Vec3(1.333F));
}

TEST_F(Parlour, APlasterGoesWhereItWasHeldAndComesOffAfterAReturn) {
  Ref<Node> bandage = Lay("Bandage");
  child.PickUp(*bandage);
  child.CarryTo("Tom/RightHand");
  // Held over a hand for a moment, the bandage previews itself there as a cast at 0.8 alpha.
  // Moving on to the mouth must take that preview away.
  child.Wait(1);
  EXPECT_TRUE(Part("RightCast").IsActive());
  EXPECT_EQ(Picture("RightCast").color.a, 0.8F);
  child.CarryTo(Part("Mouth"));
  EXPECT_FALSE(Part("RightCast").IsActive());
  child.LetGo();
  EXPECT_EQ(Worn("mouthPlaster"), "characters/Bandage");

  LeaveAndReturn();
  child.Wait(1);
  EXPECT_FALSE(Part("ForeHair").IsActive());
  // The nodes from before the return are gone, so the worn bandage is looked up afresh. This has
  // to happen before the next line lays a second one with the same name.
  bandage = room.Find("Bandage");
  child.PickUp(Lay("Bandage"));
  child.CarryTo(Part("Mouth"));
  child.Wait(1.2F);
  // The second bandage is only held at the mouth and carried off again. Ending its preview must
  // not remove the worn bandage or leave it faded.
  child.CarryTo({20, -6.5F});
  child.LetGo();
  EXPECT_TRUE(Part("HeadBandage").IsActive());
  EXPECT_EQ(Picture("HeadBandage").color.a, 1);

  child.Drag(*bandage, {15, -6});
  EXPECT_EQ(Worn("mouthPlaster"), "none");
  EXPECT_FALSE(Part("HeadBandage").IsActive());
  EXPECT_EQ(Part("ForeHair").LocalScale(), Vec3(1.333F));
  EXPECT_EQ(bandage->Get<SpriteRenderer>()->color.a, 1);
}

TEST_F(Parlour, BandAidsFillTheFreeSlotsInOrderAndThenReplaceOne) {
  // Draws the slots as text, x for taken and a dot for free, so that a failure shows which slot is
  // wrong.
  const auto worn = [] {
    std::string marks;
    for (const auto& slot : Tom().wearablesData->bandAidWearHandlers) marks += slot.current ? 'x' : '.';
    return marks;
  };
  const auto stick = [&] { EXPECT_TRUE(Tom().OnHandleInteractee(*Lay("BandAid").Get<core::IObject>())); };
  stick();
  stick();
  EXPECT_EQ(worn(), "xx..");
  Tom().wearablesData->bandAidWearHandlers[0].current->SetParent(nullptr);
  LeaveAndReturn();
  // The remaining band-aid keeps its second slot through the return instead of moving up to the
  // first.
  EXPECT_EQ(worn(), ".x..");
  // Three of the four fill the free slots and the last replaces one. Six were laid in all, so four
  // are worn and two lie loose.
  for (int more = 0; more < 4; ++more) stick();
  EXPECT_EQ(worn(), "xxxx");
  EXPECT_EQ(room.Count("BandAid"), 6);
}

TEST_F(Parlour, ColouredGlassesTintTheRoomWhileTheyAreWorn) {
  // Looks the overlay up on each call, since returning to the room builds a new one.
  const auto tint = [&] { return room.Get<SpriteRenderer>("Overlay").color.a; };
  room.Find("Overlay").SetActive(false);
  Give("PinkTintGlasses", Part("EyeWear"));
  EXPECT_TRUE(room.Find("Overlay").IsActive());
  // A tinted pair that merely lies on the floor must not disturb the tint of the worn one.
  Lay("BlueTintGlasses");
  LeaveAndReturn();
  child.Wait(3);
  EXPECT_EQ(tint(), 0.5F);
  child.Drag("PinkTintGlasses", {16, -6});
  EXPECT_EQ(tint(), 0);

  // In a room without an overlay there is nothing to tint, but the glasses must still go on.
  room.Find("Overlay").Destroy();
  Give("BlueTintGlasses", Part("EyeWear"));
  EXPECT_EQ(Worn("eyeWear"), "characters/BlueTintGlasses");
}

TEST_F(Parlour, GogglesFlashUntilTheyComeOffOrHaveDoneSoEightTimes) {
  Give("CinemaGlasses", Part("EyeWear"));
  EXPECT_GT(room.Get<SpriteRenderer>("3DGoggle").color.r, 0);
  // The overlay is taken away while the goggles are flashing. They must neither trip over that nor
  // make a new one, and taking them off must cope as well.
  room.Find("3DGoggle").Destroy();
  child.Wait(1);
  EXPECT_FALSE(room.Has("3DGoggle"));
  child.Drag("CinemaGlasses", {15, -6});
  EXPECT_FALSE(room.Has("3DGoggle"));
  child.Drag("CinemaGlasses", Part("EyeWear"));
  // On a fresh start the overlay is still there after 22 seconds and gone by 25, though the
  // goggles stay on.
  child.Wait(22);
  EXPECT_EQ(room.Count("3DGoggle"), 1);
  child.Wait(3);
  EXPECT_FALSE(room.Has("3DGoggle"));
}

TEST_F(Parlour, AnimatedThingsRunOnlyWhileTheyAreWorn) {
  for (const char* name : {"PropellerCap", "DizzyGlasses", "DiscoGlasses"}) {
    Give(name, Part("EyeWear"));
    // Returning first means that restoring a worn item has to start its animation, not only
    // putting it on.
    LeaveAndReturn();
    child.Wait(0.1F);
    EXPECT_EQ(room.Get<Animator>(name).CurrentState(), "anim1") << name;
    child.Drag(name, {20, -6});
    EXPECT_EQ(room.Get<Animator>(name).CurrentState(), "anim0") << name;
  }
}

TEST_F(Parlour, AnOxygenMaskNeverLeavesItsUnitForGood) {
  Lay("OxygenUnit", 13);
  const Vec2 home = room.Position("OxygenMask");
  child.PickUp("OxygenMask");
  child.CarryTo({23, home.y});
  // Carried towards x = 23, the mask stops at 19, the end of its reach.
  EXPECT_NEAR(room.Position("OxygenMask").x, 19, 0.01);
  child.LetGo();
  EXPECT_THAT(room.Position("OxygenMask"), IsNear(home));

  child.Drag("OxygenMask", Part("Mouth"));
  EXPECT_EQ(room.HolderOf("OxygenMask"), "Tom");
  // Moving the wearer away pulls the mask off his face and back to its unit.
  child.Drag("Tom", "Chair");
  EXPECT_THAT(room.Position("OxygenMask"), IsNear(home));

  child.Drag("Tom", {9, -3});
  child.Drag("OxygenMask", Part("Mouth"));
  // The mask is worn but not recorded, because it is saved with its unit. Recording it here as
  // well would bring back two.
  EXPECT_EQ(Worn("maskWear"), "none");
  LeaveAndReturn();
  EXPECT_EQ(CountAll("OxygenMask"), 1);
  EXPECT_EQ(room.HolderOf("OxygenMask"), "OxygenUnit");
}

struct Drip : core::IEntity, IDripStand {
  LUMO_COMPONENT(Drip, IEntity)

 public:
  void Init() override {}
  Routine Drain() override {
    // Never ends by itself and adds one drop per frame, so the count stands still only once the
    // routine is stopped from outside.
    for (;; ++drops) co_await NextFrame();
  }

  int drops = 0;
};
LUMO_DEFINE(Drip);

TEST_F(Parlour, ADripRunsOnlyWhileItsBandIsWorn) {
  Lay("DripStand", 13);
  auto& drip = Make<Drip>("Drip", {13, 5, 20});
  // Ties the band to this Drip, so that wearing it runs the counter.
  room.Get<IOSlineBand>("DripBand").ioSalineStand = drip;
  child.Drag("DripBand", "Tom");
  EXPECT_GT(drip.drops, 0);
  child.Drag("DripBand", {15, -5});
  const int drops = drip.drops;
  child.Wait(1);
  EXPECT_EQ(drip.drops, drops);
  // Wherever the band is dropped, it goes back to its stand.
  EXPECT_EQ(room.HolderOf("DripBand"), "DripStand");
}

TEST_F(Parlour, AFaceSheetTurnsBackIntoOnePacket) {
  Node& sheet = Lay("tests/Sheet");
  child.Tap(sheet);
  // The second tap comes before the first has finished, and the pair must still leave a single
  // packet.
  child.Tap(sheet);
  child.Wait(1);
  EXPECT_EQ(room.Count("Pebble"), 1);
  // Throwing a sheet away also leaves its packet, which makes two together with the one from the
  // taps.
  Hub().Trash->Dump(*Lay("tests/Sheet", 16).Get<core::IObject>());
  game.Step();
  EXPECT_EQ(room.Count("Pebble"), 2);
  EXPECT_EQ(CountAll("Sheet"), 0);
}

struct Ring : core::IOSimple, IWaistWear {
  LUMO_COMPONENT(Ring, IOSimple)

 public:
  // The item attaches itself: it receives the waist node and takes the character as its parent.
  void PlaceOnCharacter(CharacterBehaviour& character, Node& waist) override { SetParent(character, waist); }
  void OnRemovedFromCharacter() override { ++removals; }

  int removals = 0;
};
LUMO_DEFINE(Ring);

TEST_F(Parlour, ASwimRingPlacesItselfAtTheWaist) {
  auto& ring = Make<Ring>("Ring", {13, -6, 5});
  ring.id = ID::FLOATINGTUBE;
  // The record names a worn item by its template GUID, so the ring needs one before it is put on.
  ring.templateGuid = "pool/Ring";
  EXPECT_TRUE(Tom().OnHandleInteractee(ring));
  EXPECT_EQ(Worn("waistWear"), "pool/Ring");
  EXPECT_EQ(ring.removals, 0);
  // Clearing the parent is enough to empty the slot and to notify the ring, exactly once.
  ring.SetParent(nullptr);
  EXPECT_EQ(Worn("waistWear"), "none");
  EXPECT_EQ(ring.removals, 1);
}

TEST_F(Parlour, AccessoriesGoToTheirPlacesAndAreNotSaved) {
  Give("Bangle", Tom().GetNode().GetInChildren<CharacterHand>()->GetNode());
  EXPECT_EQ(Thing("Bangle").parent->id, ID::WRIST_ACCESSORY_HANDLER);

  // The spot is about 0.76 from the centre of HairClips. A clip that snapped to the centre would
  // miss the limit of 0.3, so it has to stay where it was let go.
  const Vec2 spot = Vec2(Part("HairClips").Position()) + Vec2(0.7F, 0.3F);
  Give("BowClip", spot);
  EXPECT_EQ(room.HolderOf("BowClip"), "Tom");
  EXPECT_LT(glm::distance(room.Position("BowClip"), spot), 0.3F);

  Give("HoopEarrings", Vec2(Part("Earrings").Position()) - Vec2(0, 0.2F));
  // The pair splits up when worn, with the left ring sitting exactly on its lobe. Once pulled off,
  // it rejoins the item at its old offset.
  EXPECT_EQ(Part("LeftLobe").Child(0)->LocalPosition(), Vec3(0));
  child.Drag("HoopEarrings", {15, -6});
  EXPECT_EQ(Part("LeftLobe").ChildCount(), 0);
  EXPECT_THAT(room.Find("HoopEarrings/Left").LocalPosition(), IsNear(Vec2(-0.26F, 0)));

  Give("ClownNose");
  EXPECT_TRUE(room.IsIn("ClownNose", "Nose_Transform"));
  LeaveAndReturn();
  EXPECT_EQ(CountAll("Bangle") + CountAll("BowClip"), 0);
}

}  // namespace
}  // namespace lumo::characters
