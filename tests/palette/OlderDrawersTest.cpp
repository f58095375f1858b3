/*
 * Drives two older drawers through simulated touches and direct calls, in the room that
 * PaletteTest opens. One group brings up an IEPalette from a template and reads its list after
 * pulls, drops, toggles and a change of scene. The other hangs a CharacterPaletteContent under the
 * current drawer, moves that drawer's people over to it and compares its order with the list of
 * people saved at the start.
 */
#include "engine/render/Camera.h"
#include "palette/PaletteTest.h"
#include "palette/legacy/CharacterPaletteContent.h"
#include "palette/legacy/IEPalette.h"

namespace lumo::palette {
namespace {

using testing::ElementsAre;

struct ObjectDrawer : PaletteTest {
  ObjectDrawer() : PaletteTest("Apartment_Kitchen") {}

  // Old(), Listed() and Slide() dereference IEPalette::Instance(), so a test has to call this
  // first.
  void Bring(const std::string& guid) {
    Template<IEPalette>(guid).Instantiate().SwitchISystem(room.Hub());
    child.Wait(1.5F);
  }
  static IEPalette& Old() { return *IEPalette::Instance(); }
  static Names Listed() {
    Names names;
    for (const auto& object : Old().list) names.push_back(object->Name());
    return names;
  }

  /// Puts a finger on that place of the row and slides it.
  Ref<core::IObject> Slide(int index, Vec2 way) {
    // Held by Ref because a pull can shorten the list: once entry 2 of three is out, that index no
    // longer exists.
    const Ref<core::IObject> object = Old().list[index];
    const Vec2 start = object->Bounds().Center();
    child.Down(0, start);
    child.Move(0, start + way);
    child.Wait(0.1F);
    return object;
  }
};

TEST_F(ObjectDrawer, GivesThingsOutAndTakesThemBackAtTheirPlaceOnlyWhileShown) {
  Bring("tests/OldDrawer");
  ASSERT_THAT(Listed(), ElementsAre("Bread", "Banana", "Apple"));

  const Ref<core::IObject> apple = Slide(2, {-3, 0.4F});
  EXPECT_FALSE(apple->IsSelected());
  child.LetGo();
  child.Wait(2);
  EXPECT_NEAR(Old().list[1]->Position().x, room.Hub().cameraPosition.x, 0.05F) << "a short row springs back";

  Slide(2, {0, 0.6F});
  EXPECT_TRUE(apple->IsSelected());
  EXPECT_THAT(Listed(), ElementsAre("Bread", "Banana"));
  child.LetGo();

  // The camera's x falls between the two things left, so the apple goes back in the middle and not
  // to its old place at the end.
  apple->SetPosition(WithX(apple->Position(), room.Hub().cameraPosition.x));
  Old().TogglePalette(false);
  EXPECT_FALSE(Old().OnHandleInteractee(*apple));
  EXPECT_EQ(Old().camOffset.y, 0);
  Old().TogglePalette(false);
  EXPECT_TRUE(Old().OnHandleInteractee(*apple));
  EXPECT_EQ(Old().camOffset.y, -2);
  EXPECT_THAT(Listed(), ElementsAre("Bread", "Apple", "Banana"));
}

TEST_F(ObjectDrawer, InCreateModeFitsThingsToTheRowKeepsThemListedAndChangesCategory) {
  Bring("tests/OldCreatorDrawer");
  EXPECT_NEAR(Old().list[0]->Height(), 5, 0.01F);
  EXPECT_NEAR(Old().list[1]->Height(), 2, 0.01F);
  EXPECT_NEAR(Old().list[0]->Left(), room.Hub().Camera->View().min.x + 1.5F, 0.01F);

  const Ref<core::IObject> apple = Slide(1, {0, 1});
  EXPECT_TRUE(apple->IsSelected());
  EXPECT_THAT(Listed(), ElementsAre("OldTower", "Apple"));
  child.LetGo();

  Old().PalBtn(1);
  game.Step();
  EXPECT_THAT(Listed(), ElementsAre("Cheese"));
  // The tower still in the row goes with its category, while the apple already pulled out outlives
  // the change.
  EXPECT_FALSE(room.Has("OldTower"));
  EXPECT_TRUE(apple);
}

TEST_F(ObjectDrawer, GoesAlongToTheNextScene) {
  Bring("tests/OldDrawer");
  child.LeaveAndReturn();
  ASSERT_TRUE(IEPalette::Instance());
  // The palette survives the trip but is handed the new scene's hub here, as Bring() did with the
  // first.
  Old().SwitchISystem(room.Hub());
  child.Wait(1.5F);
  EXPECT_TRUE(Slide(0, {0, 1})->IsSelected());
  EXPECT_THAT(Listed(), ElementsAre("Banana", "Apple"));
}

struct OlderStrip : PaletteTest {
  OlderStrip() : PaletteTest("Apartment_Kitchen") {
    Press("DrawerButton");
    strip.Init(Drawer());
    for (const auto& character : people) {
      Drawer().content->RemoveObjectFromPalette(*character);
      strip.AddCharacter(*character);
    }
    child.Wait(0.5F);
    strip.UpdatePositions(false);
  }

  // Both members are initialised before the constructor body runs, so people holds the drawer's
  // row as it was before the loop moves everybody over.
  CharacterPaletteContent& strip = Node::Create("OlderStrip", Drawer().GetNode()).Add<CharacterPaletteContent>();
  CharacterPaletteContent::Row people = Drawer().content->CharactersOnScreen();
};

TEST_F(OlderStrip, KeepsTheBooksAsPeopleArePulledOutAndDroppedBack) {
  ASSERT_EQ(people.size(), 5U);
  const Vec2 start = Vec2(people[0]->Position()) + Vec2(0, 1);
  strip.OnPointerDown(start, 0);
  EXPECT_FALSE(strip.OnPointerDown(start, 1));
  EXPECT_EQ(strip.OnPointerDrag(start + Vec2(0, 0.4F), 0), &Drawer());
  ASSERT_EQ(strip.OnPointerDrag(start + Vec2(0, 0.6F), 0), people[0]);
  Drawer().TogglePalette();
  people[0]->OnPointerUp(start, 0);
  EXPECT_EQ(Standing(), NamesOf({people[0]}));
  EXPECT_FALSE(strip.AddCharacter(*people[0]));

  // Half a unit to the right of people[2] must put them back between people[2] and people[3].
  people[0]->SetPosition(people[2]->Position() + Vec3(0.5F, 0, 0));
  strip.OnCharacterDropped(*people[0]);
  EXPECT_THAT(Standing(), testing::IsEmpty());
  EXPECT_THAT(strip.toInclude, ElementsAre(people[1], people[2], people[0], people[3], people[4]));
}

TEST_F(OlderStrip, RearrangesFromTheMiddleOut) {
  ASSERT_EQ(people.size(), 5U);
  CharacterPaletteContent::RearrangeElements(strip.toInclude);
  // The last of five lands in the middle and the earlier ones go outwards by turns: 3 left, 2
  // right, 1 left, 0 right.
  EXPECT_THAT(strip.toInclude, ElementsAre(people[1], people[3], people[4], people[2], people[0]));
}

}  // namespace
}  // namespace lumo::palette
