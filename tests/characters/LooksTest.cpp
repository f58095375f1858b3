/*
 * Checks that a character's skin, hair, face and clothes change as asked and survive saving,
 * reloading and damaged records. The tests run on Parlour, whose constructor puts Tom in the room.
 * A typical test changes Tom or a fresh copy, lets simulated time pass or rebuilds the room, then
 * reads the outcome from the JSON record and from the sprites on the body. Effects run over time,
 * so each wait belongs to the expectations right after it.
 */
#include "characters/CharacterWeirdBehaviour.h"
#include "characters/Parlour.h"
#include "characters/skin/CharacterHair.h"
#include "characters/skin/FaceTattooHandler.h"
#include "characters/skin/HairStyleAssetManager.h"
#include "characters/wardrobe/WearableAssets.h"
#include "characters/wear/BodyWear.h"
#include "shell/assets/AssetLoader.h"

namespace lumo::characters {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Takes the name without its folder, so "LongNose" is looked up as characters/LongNose. The result
// refers to the template itself, not to a copy.
template <class T>
const T& Piece(const std::string& name) {
  return *Template<T>("characters/" + name);
}

TEST_F(Parlour, ALookIsNoChangeButWhatIsAppliedIsKept) {
  EXPECT_EQ(Picture("Head").color, Piece<SkinColorAsset>("Tone2").color);
  // A character that still looks like its template records null for each skin feature, so only
  // applied changes take up space in the record.
  for (const auto& [feature, record] : Tom().Record()["skin"].Members()) EXPECT_TRUE(record.IsNull()) << feature;

  Tom().SetHairColor(kRed);
  Tom().ApplySkinColor(Piece<SkinColorAsset>("Tone8"));
  Tom().ApplyNose(Piece<NoseAsset>("LongNose"));
  Tom().ApplyBeard(Node::Create("NoBeard").Add<BeardAsset>());
  EXPECT_EQ(Events("ApplyNose").at(0)["identifier"].AsString(), "LongNose");
  Relaunch();

  // The tolerance is smaller than one step of an 8-bit channel (1/255, about 0.0039), so it
  // forgives rounding but not a neighbouring shade.
  EXPECT_NEAR(Picture("LULeg_Anim").color.g, Piece<SkinColorAsset>("Tone8").color.g, 0.003);
  EXPECT_EQ(Picture("Shirt").color, kWhite);
  EXPECT_EQ(Picture("Nose_Transform").sprite, Piece<NoseAsset>("LongNose").noseGuid);
  EXPECT_FALSE(Part("Beard").IsActive());
  Tom().ApplyHair(Piece<HairAsset>("BobHair"));
  // The new style must keep the colour set before the relaunch. The record writes two hex digits
  // per channel with alpha last, so kRed {1, 0, 0, 1} becomes FF 00 00 FF.
  EXPECT_EQ(Tom().Record()["skin"]["hairHandler"]["foreHairColor"].AsString(), "FF0000FF");
}

TEST_F(Parlour, ADamagedRecordLeavesACharacterDecent) {
  auto& copy = Template<CharacterBehaviour>("characters/Tom").Instantiate({.parent = Hub().GetNode(), .active = false});
  // Each entry is broken in its own way: unknown GUIDs, a character in a hand, an apple as a hat,
  // numbers and a list in place of objects, and a colour that is no hex value. None of them may
  // stop the others from being read.
  copy.Restore(*Json::Parse(R"({
      "parts": {"LeftHand": {"child": {"guid": "gone"}}, "RightHand": {"child": {"guid": "characters/Puppy"}}, "Tail": 1},
      "wearables": {"bodyWear": {"guid": "BodyWear/lost"}, "headWear": {"guid": "common/Apple"}, "footWear": 7},
      "skin": {"hairHandler": {"foreHair": "gone", "foreHairColor": "green"}, "bodyColorHandler": [1]}})"));
  copy.SetISystem();
  copy.GetNode().SetActive(true);
  game.Step();

  const Json worn = copy.Record()["wearables"];
  // An outfit that can't be found gives way to NoClothes, while an unusable hat simply leaves its
  // slot at none.
  EXPECT_EQ(worn["bodyWear"]["guid"].AsString(), "characters/NoClothes");
  EXPECT_EQ(worn["headWear"]["guid"].AsString(), "none");
  EXPECT_EQ(worn["footWear"]["guid"].AsString(), "characters/BlueSneakers");
  // Hidden objects count too, so a rejected apple or puppy may not linger unseen either.
  EXPECT_EQ(CountAll("Apple") + CountAll("Puppy"), 0);
  EXPECT_EQ(copy.skinData.hairHandler.hairWear->color, Tom().skinData.hairHandler.hairWear->color);
  EXPECT_EQ(copy.skinData.hairHandler.hairWear->sprite, Tom().skinData.hairHandler.hairWear->sprite);
}

// Recorded absence differs from an unknown GUID: the damaged record above falls back to the
// template's hair, but here the hair has to stay away.
TEST_F(Parlour, HairRecordedAsNothingComesBackAbsent) {
  for (const char* nothing : {"none", ""}) {
    auto& copy =
        Template<CharacterBehaviour>("characters/Rose").Instantiate({.parent = Hub().GetNode(), .active = false});
    // Doubled braces are how fmt prints a single one, and {0} puts the same value into both hair
    // slots.
    copy.Restore(*Json::Parse(
        fmt::format(R"({{"skin": {{"hairHandler": {{"foreHair": "{0}", "backHair": "{0}"}}}}}})", nothing)));
    copy.SetISystem();
    copy.GetNode().SetActive(true);
    game.Step();
    const HairHandler& hair = copy.skinData.hairHandler;
    EXPECT_FALSE(hair.hairWear->sprite) << '"' << nothing << '"';
    EXPECT_FALSE(hair.hairWearBack->GetNode().IsActive()) << '"' << nothing << '"';
    copy.GetNode().Destroy();
  }
}

TEST_F(Parlour, ADesignedCharacterComesBackFromItsFilesWithOneGarment) {
  const Sprite shirt = Piece<ShirtAsset>("StarTop").shirtGuid;
  Tom().ApplyShirt(Piece<ShirtAsset>("StarTop"));
  shell::CustomAssetManager::SaveCustomizable(Tom());
  const std::string guid = Tom().PreferredGuid();
  // The GUID is the type name, a slash and 32 lowercase hex digits grouped 8-4-4-4-12. The file
  // name must equal it, because the twin is loaded by that GUID below.
  EXPECT_THAT(guid, testing::MatchesRegex("CharacterBehaviour/[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_EQ(Tom().GetCustomizableData().fileName, guid);
  EXPECT_THAT(Worn("bodyWear"), testing::StartsWith("BodyWear/"));

  CharacterBehaviour& twin = *shell::AssetLoader::LoadAssetByGUID<CharacterBehaviour>(guid);
  twin.GetNode().SetName("Twin");
  // The record is restored both before and after the twin joins the hub. The second pass must
  // reuse the garment of the first, so the count below is two: one for Tom and one for the twin.
  twin.Restore(Tom().Record());
  twin.SetISystem(Hub());
  twin.Restore(Tom().Record());
  game.Step();
  EXPECT_EQ(twin.wearablesData->bodyWearHandler.shirt->sprite, shirt);
  EXPECT_EQ(CountAll("WeekendClothes"), 2);

  // The raincoat pushes the designed outfit off Tom, which checks that the garment keeps its own
  // shirt across a return even when nobody wears it.
  Give("Raincoat");
  LeaveAndReturn();
  EXPECT_EQ(room.Get<BodyWear>("WeekendClothes").shirt, shirt);
}

TEST_F(Parlour, HairTakesOnASpraysColourAndCyclesUntilItIsRestyled) {
  CharacterHair& hair = *Tom().characterHair;
  hair.SelectHairColor(kBlue);
  hair.HowerEnterDetected();
  // Leaving after 0.9 seconds freezes the blend partway. The two seconds that follow would carry
  // blue past 0.7 if the spray went on working.
  child.Wait(0.9F);
  hair.HowerExitDetected();
  child.Wait(2);
  EXPECT_THAT(Picture("ForeHair").color.b, testing::AllOf(testing::Gt(0.3F), testing::Lt(0.7F)));
  hair.SelectHairColor(kBlue);
  hair.HowerEnterDetected();
  child.Wait(1.1F);
  EXPECT_EQ(Picture("BackHair").color, kBlue);

  // The cycle reaches red after 2.4 seconds and blue after 5.2, each peaking at 0.85 rather than
  // 1.
  hair.ChangeHairColor({kRed, kBlue});
  child.Wait(2.4F);
  EXPECT_NEAR(Picture("ForeHair").color.r, 0.85, 0.001);
  child.Wait(2.8F);
  EXPECT_NEAR(Picture("ForeHair").color.b, 0.85, 0.001);
  // An empty style hides the hair and ends the cycle. Blue still at 0.85 three seconds later shows
  // that the colour has stopped, not just gone out of sight.
  hair.SetHairStyle({});
  child.Wait(3);
  EXPECT_NEAR(Picture("ForeHair").color.b, 0.85, 0.001);
  EXPECT_FALSE(Part("ForeHair").IsActive());
}

TEST_F(Parlour, TattoosAreAddedChangedAndCleared) {
  FaceTattooHandler& face = *Tom().faceTattooHandler;
  const int fixedLayers = face.GetNode().ChildCount();
  // With no tattoo yet, modifying the last one adds the first. AddNewTattoo brings the second and
  // the next modify only swaps its sprite, hence fixedLayers + 2.
  face.ModifyLastTatto(Picture("Beard").sprite);
  face.AddNewTattoo(Picture("Beard").sprite);
  face.ModifyLastTatto(Picture("Shirt").sprite);
  EXPECT_EQ(face.GetNode().ChildCount(), fixedLayers + 2);
  EXPECT_EQ(face.GetNode().Children().back()->Get<SpriteRenderer>()->sprite, Picture("Shirt").sprite);
  face.ClearAllTattoo();
  game.Step();
  EXPECT_EQ(face.GetNode().ChildCount(), fixedLayers);
}

TEST_F(Parlour, EachBodyEffectWearsOffByItself) {
  CharacterWeirdBehaviour& effects = *Tom().weirdBehaviour;
  effects.ScaleAnyTransform(Tom().eyesTransform, 1.5F, 1.5F, 3);
  effects.ScaleAnyTransform(Tom().noseTransform, 1.5F, 1.5F, 3);
  effects.ScaleLegs(Tom().leftLeg, Tom().rightLeg, 0.5F, 0.5F, 3);
  effects.ScaleHead(3, 3, 3);
  // The later call takes over from the running one, and a duration of 0 means no end: the head is
  // still at 2 when the three-second effects are over.
  effects.ScaleHead(2, 2, 0);
  effects.TransparentCharacter(0.75F, 3);
  child.Wait(1.1F);
  EXPECT_EQ(Tom().eyesTransform->LocalScale().x, 1.5F);
  EXPECT_EQ(Tom().rightLeg->LocalScale().x, 0.5F);
  EXPECT_FLOAT_EQ(Picture("Shirt").color.a, 0.7F);

  child.Wait(4.1F);
  for (const Ref<Node>& part : {Tom().eyesTransform, Tom().noseTransform, Tom().leftLeg, Tom().rightLeg}) {
    EXPECT_EQ(part->LocalScale().x, 1) << part->Name();
  }
  EXPECT_EQ(Tom().headTransform->LocalScale().x, 2);
  EXPECT_EQ(Picture("Shirt").color.a, 1);

  // The eyes are still fully clear after 9 seconds and fully opaque by 11.
  Tom().Start(Tom().InvisibleToVisible());
  child.Wait(9);
  EXPECT_EQ(Picture("eyeball_anim").color.a, 0);
  child.Wait(2);
  EXPECT_EQ(Picture("eyeball_anim").color.a, 1);
}

TEST_F(Parlour, AMannequinChangesSetsWithoutLitterAndIsSavedByItsRoom) {
  Lay("ShopMannequin", 14);
  // Search::All includes hidden garments, so a set that is merely hidden on switching would raise
  // the count.
  const auto garments = [] { return FindAllOfType<BodyWear>(Search::All).size(); };
  const std::size_t before = garments();
  child.Tap("ShopMannequin/Switch");
  child.Tap("ShopMannequin/Switch");
  EXPECT_EQ(garments(), before);
  const std::string clothes = Worn("bodyWear", "ShopMannequin");
  EXPECT_NE(clothes, "characters/SpottyDress");

  child.Drag(Lay("Cap", 18), "ShopMannequin");
  child.Drag(Lay("common/Apple", 18), "ShopMannequin/RightHand");
  LeaveAndReturn();
  EXPECT_EQ(Worn("bodyWear", "ShopMannequin"), clothes);
  EXPECT_EQ(Worn("headWear", "ShopMannequin"), "characters/Cap");
  // One cap and one apple mean that neither came back twice, once with the mannequin and once with
  // the room.
  EXPECT_EQ(CountAll("Cap"), 1);
  EXPECT_EQ(CountAll("Apple"), 1);
  EXPECT_EQ(room.HolderOf("Apple"), "ShopMannequin");
}

}  // namespace
}  // namespace lumo::characters
