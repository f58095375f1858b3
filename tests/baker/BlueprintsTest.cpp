/*
 * Bakes small toy and shop folders and compares the blueprints with values worked out from the
 * drawings. The fixture writes the box drawing and its templates; a test may add files, then calls
 * BakeAll, and only after that can Blueprint, Entry and furnished answer. Many results are
 * compared as JSON text, so the order of members and the written form of numbers count too.
 */
#include <gmock/gmock.h>

#include "baker/BakerTest.h"
#include "engine/animation/AnimationState.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Type.h"

namespace lumo::baker {
namespace {

class BakerBlueprints : public BakerTest {
 protected:
  BakerBlueprints() {
    // A hundred drawing units make one world unit, and y points down in the drawing but up in the
    // world. Body is thus 4 by 2, with its middle, drawn at (300, -200 + 100), at (3, 1).
    WriteSvg("toys/box.svg", R"svg(
      <g id="Body"><rect x="100" y="-200" width="400" height="200"/></g>
      <g id="Taller"><rect x="100" y="-300" width="400" height="300"/></g>
      <g id="Aside"><rect x="900" y="-200" width="400" height="200"/></g>
      <g id="Lid" data-pivot="100 -200"><rect x="100" y="-240" width="400" height="40"/></g>
      <g id="Knob" transform="translate(300 -260)">
        <rect x="-20" y="-20" width="40" height="40"/><circle id="Tip" class="mark" cy="-20" r="5"/>
      </g>
      <rect id="Inside" class="mark" x="150" y="-150" width="200" height="100"/>)svg");
    Write("toys/box.yaml", R"(
Box:
  like: Prop
  BakedThing: {part: Knob, portions: {a: {count: 1, tint: red}, b: {count: 2}}}
  sprite: Body
  children:
    Lid: {sprite: Lid, z: -0.5, children: {Knob: {sprite: Knob}}}
    Inside: {mark: Inside, BakedThing: {part: Box, call: [Box.Turn, 3]}}
    Joint: {at: [1, 1], children: {Tip: {mark: Tip}}}
Loose: {like: Prop, children: {Body: {sprite: Body}, Lid: {sprite: Lid, active: false}}}
Knob: {like: Prop, sprite: Knob}
Hollow: {like: Prop, sprite: Body, mark: Inside}
TallBox: {like: Box, sprite: Taller}
OtherBox: {like: Box, sprite: Aside}
)");
  }

  static std::string At(const Json& blueprint, const std::string& path) {
    const Json position = NodeAt(blueprint, path)["position"];
    // A node baked without a position stands at its parent's origin.
    return position.IsNull() ? "[0,0,0]" : position.Dump();
  }
  static std::string ColliderOf(const Json& blueprint, const std::string& path) {
    const Json fields = Fields(blueprint, path, "Collider");
    return fields["size"].Dump() + " at " + fields["offset"].Dump();
  }
};

TEST_F(BakerBlueprints, PartsStandWhereTheyWereDrawn) {
  BakeAll();
  const Json box = Blueprint("toys/Box");
  EXPECT_EQ(At(box, ""), "[0,0,0]");
  // The lid's pivot (100, -200) lies 200 left of and 100 above the body's middle (300, -100).
  EXPECT_EQ(At(box, "Lid"), "[-2,1,-0.5]");
  // Measured from the lid's pivot and not from the box: (300, -260) is 200 to the right of it and
  // 60 above.
  EXPECT_EQ(At(box, "Lid/Knob"), "[2,0.6,0]");
  EXPECT_EQ(At(box, "Inside"), "[-0.5,0,0]");
  // The knob's transform puts Tip at (300, -280), which is (0, 1.8) from the box. Joint already
  // stands at (1, 1), so (-1, 0.8) remains.
  EXPECT_EQ(At(box, "Joint/Tip"), "[-1,0.8,0]");
  // Loose has no sprite of its own, so its origin is that of the drawing.
  EXPECT_EQ(At(Blueprint("toys/Loose"), "Body"), "[3,1,0]");

  // A body drawn over the old one has the parts where they were drawn; one drawn beside it takes them along.
  EXPECT_EQ(At(Blueprint("toys/TallBox"), "Lid"), "[-2,0.5,-0.5]");
  // Aside's middle is at x 1100, from where the lid as drawn would be 10 units to the left; it
  // keeps the plain box's offset instead.
  EXPECT_EQ(At(Blueprint("toys/OtherBox"), "Lid"), "[-2,1,-0.5]");
}

TEST_F(BakerBlueprints, CollidersFitMarksAndSprites) {
  Write("toys/more.yaml", R"(
Round: {like: Box, collider: {radius: 2, trigger: true}}
Square: {like: Round, collider: [3, 4]}
Ghost: {like: Box, collider: none}
Lidded: {like: Box, children: {Lid: {collider: {mark: box/Inside}}}})");
  BakeAll();
  EXPECT_EQ(ColliderOf(Blueprint("toys/Box"), ""), "[4,2] at [0,0]");
  EXPECT_EQ(ColliderOf(Blueprint("toys/Box"), "Inside"), "[2,1] at [0,0]");
  EXPECT_EQ(ColliderOf(Blueprint("toys/Hollow"), ""), "[2,1] at [-0.5,0]");
  // The root takes the extent of its child Body. The inactive Lid does not count, or the height
  // would be 2.4.
  EXPECT_EQ(ColliderOf(Blueprint("toys/Loose"), ""), "[4,2] at [3,1]");
  // The knob is only 0.4 square. Its collider is 1 by 1 and keeps the bottom at -0.2, so the
  // middle rises to 0.3.
  EXPECT_EQ(ColliderOf(Blueprint("toys/Knob"), ""), "[1,1] at [0,0.3]");
  // The mark's middle (250, -100) as seen from the lid's pivot (100, -200).
  EXPECT_EQ(ColliderOf(Blueprint("toys/Lidded"), "Lid"), "[2,1] at [1.5,-1]");
  // The new size replaces the inherited radius, while the inherited trigger setting stays.
  EXPECT_EQ(Fields(Blueprint("toys/Square"), "", "Collider").Dump(),
            R"({"offset":[0,0],"size":[3,4],"isTrigger":true})");
  EXPECT_TRUE(Fields(Blueprint("toys/Ghost"), "", "Collider").IsNull());
}

TEST_F(BakerBlueprints, ClassesOfOneNameAreToldApartByTheirNamespaces) {
  const std::vector<const TypeInfo*> twins = TypesNamed("Twin");
  ASSERT_EQ(twins.size(), 2);
  // A short name that fits two classes finds neither.
  EXPECT_EQ(FindType("Twin"), nullptr);
  for (const TypeInfo* twin : twins) {
    EXPECT_EQ(FindType(twin->qualifiedName), twin);
    EXPECT_EQ(FindType(WrittenName(*twin)), twin);
  }
  EXPECT_EQ(WrittenName(*FindType("baker::here::Twin")), "baker::here::Twin");
  EXPECT_EQ(WrittenName(*FindType("lumo::Collider")), "Collider");
  EXPECT_EQ(FindType("Collider"), FindType("lumo::Collider"));

  Write("toys/twins.yaml", R"(
Pair:
  like: Prop
  baker::there::Twin: {right: 2}
  children: {Other: {lumo::baker::here::Twin: {left: 1}}}
Heir: {like: Pair, baker::there::Twin: {weight: 3}})");
  BakeAll();
  const Json heir = Blueprint("toys/Heir");
  const Json fields = Fields(heir, "", "baker::there::Twin");
  EXPECT_EQ(fields["right"].AsInt(), 2);
  EXPECT_EQ(fields["weight"].AsFloat(), 3);
  EXPECT_TRUE(Fields(heir, "", "BakedThing").IsNull()) << "the twin replaces the inherited base";
  EXPECT_EQ(Fields(heir, "Other", "baker::here::Twin").Dump(), R"({"left":1})");
  std::vector<std::string> types;
  for (const Json& component : NodeAt(heir, "")["components"].Items()) types.push_back(component["type"].AsString());
  EXPECT_THAT(types, testing::Contains("lumo::baker::there::Twin")) << "baked by the name that the game finds";
}

TEST_F(BakerBlueprints, InheritanceMergesRemovesAndResolvesNamesWhereTheyWereWritten) {
  // Lid here and Knob below also exist in toys, so the results show in which folder a name was
  // looked up.
  WriteSvg("shop/machine.svg", R"(<g id="Lid"><rect width="9" height="9"/></g>)");
  Write("shop/machine.yaml", R"(
Knob: {like: Prop}
Machine:
  like: toys/Box
  BakedMachine: {makes: Knob, mood: Cross, picture: Lid, weight: ~, portions: {a: {count: 7}, b: ~}}
  children: {Joint: ~, Leaf: {}, "Leaf#2": {at: [1, 2]}})");
  BakeAll();
  const Json machine = Blueprint("shop/Machine");
  EXPECT_TRUE(Fields(machine, "", "BakedThing").IsNull());
  const Json fields = Fields(machine, "", "BakedMachine");
  // Records merge member by member: a gets the new count and keeps its red tint, while ~ removes
  // b.
  EXPECT_EQ(fields["portions"].Dump(), R"({"a":{"count":7,"tint":[1,0,0,1]}})");
  EXPECT_FALSE(fields.Has("weight"));
  EXPECT_EQ(fields["mood"].AsInt(), 5);
  EXPECT_EQ(fields["makes"].AsString(), "shop/Knob");
  EXPECT_EQ(fields["picture"].AsString(), "shop/machine/Lid");
  // The inherited child still means the lid of the box drawing, though the shop has its own.
  EXPECT_EQ(Fields(machine, "Lid", "SpriteRenderer")["sprite"].AsString(), "toys/box/Lid");
  EXPECT_EQ(IndexOf(machine, "Joint"), -1);
  // The "#2" only keeps the two keys apart; the second leaf is baked under the plain name, right
  // after the first.
  EXPECT_EQ(machine["nodes"][IndexOf(machine, "Leaf") + 1]["name"].AsString(), "Leaf");
}

TEST_F(BakerBlueprints, NestedTemplatesKeepTheirOwnReferencesAndOnlySavedOnesAGuid) {
  // The shelf's own Knob and Box are decoys: references inside the two toy boxes must not land on
  // them.
  Write("shop/shelf.yaml", R"(
Shelf:
  like: Prop
  children:
    Knob: {}
    Box: {}
    Left: {like: toys/Box}
    Right: {like: toys/Box, at: [5, 0], saved: true})");
  BakeAll();
  const Json shelf = Blueprint("shop/Shelf");
  for (const std::string side : {"Left", "Right"}) {
    EXPECT_EQ(Fields(shelf, side, "BakedThing")["part"].AsInt(), IndexOf(shelf, side + "/Lid/Knob"));
    const Json inside = Fields(shelf, side + "/Inside", "BakedThing");
    // Box names the nested template's root, which is called Left or Right here.
    EXPECT_EQ(inside["part"].AsInt(), IndexOf(shelf, side));
    EXPECT_EQ(inside["call"], Json::Object({{"method", "Turn"}, {"argument", 3}, {"target", IndexOf(shelf, side)}}));
    EXPECT_FALSE(inside.Has("templateGuid"));
    EXPECT_EQ(At(shelf, side + "/Lid"), "[-2,1,-0.5]");
  }
  EXPECT_EQ(At(shelf, "Left"), "[0,0,0]");
  EXPECT_EQ(Fields(shelf, "", "BakedThing")["templateGuid"].AsString(), "shop/Shelf");
  EXPECT_FALSE(Fields(shelf, "Left", "BakedThing").Has("templateGuid"));
  // Only Right is marked as saved, and its GUID names the template it was made from, not the
  // shelf.
  EXPECT_EQ(Fields(shelf, "Right", "BakedThing")["templateGuid"].AsString(), "toys/Box");
  EXPECT_EQ(Fields(shelf, "Right", "BakedThing")["path"].AsString(), TemplatePath("toys/Box"));
}

TEST_F(BakerBlueprints, ARoomShipsWithoutItsItemsWhichStandOnTheirFeet) {
  WriteSvg("shop/hall.svg", R"(<g id="Rug"><rect x="200" y="1068" width="200" height="100"/></g>)",
           R"(data-origin="0 768")");
  Write("shop/wares.yaml", R"(
Box: {IOSimple: {isStatic: true}, sprite: toys/box/Body}
Loose: {like: toys/Loose, BakedThing: ~, IOSimple: {isStatic: true}})");
  Write("shop/hall.scene.yaml", R"(
Hall:
  InteractiveSystem: {width: 40}
  children:
    Rug: {like: Prop, sprite: Rug}
    Scene: {}
    Camera: {Camera: {}}
    Floor: {IEMainGround: {}, collider: [40, 5]}
  beside: {Sign: {sprite: Rug}}
  items:
    - Box: [10, -4]
    - Loose: {on: [20, -4], scale: 2})");
  BakeAll();
  const Json hall = *Json::Parse(Entry("shop", ScenePath("Hall")));
  // The rug's middle (300, 1118) is measured from the drawing's origin (0, 768): 300 right and 350
  // down.
  EXPECT_EQ(At(hall, "Rug"), "[3,-3.5,0]");
  EXPECT_EQ(IndexOf(hall, "Scene/Box"), -1);
  // Nodes 0 to 4 are Hall and its four children, so 5 is Sign, a root of its own beside the hall.
  EXPECT_EQ(hall["nodes"][5]["parent"].AsInt(), -1);
  EXPECT_EQ(hall["nodes"][5]["position"].Dump(), "[3,-3.5,0]");
  // The box is 2 high with its origin in the middle, so standing at -4 puts the origin at -3.
  EXPECT_EQ(At(furnished["Hall"], "Scene/Box"), "[10,-3,0]");
  // At scale 2 the body's middle is 6 to the right of the origin, so x is 20 - 6 = 14. Its bottom
  // is level with the origin, so y stays -4.
  EXPECT_EQ(At(furnished["Hall"], "Scene/Loose"), "[14,-4,0]");
  EXPECT_EQ(Fields(furnished["Hall"], "Scene/Box", "IOSimple")["templateGuid"].AsString(), "shop/Box");
}

TEST_F(BakerBlueprints, AnimationsBecomeStatesWithSortedKeysAndEvents) {
  Write("toys/more.yaml", R"(
Base:
  like: Box
  animations:
    idle: {loop: true, Lid.y: {0: 0, 9: 1}}
    open: {trigger: go, from: idle, Lid.rotation: {0.3: [-100, outBack], 0: 0}, events: {0.5: [Turn, 2]}}
    wide: {like: open, Lid/Knob.color: {0: [red, 0.5]}, scale: {0.1: [1, 2]}}
Derived: {like: Base, animations: {idle: {Lid.y: {0: 0, 2: 1}}}})");
  BakeAll();
  const Json derived = Blueprint("toys/Derived");
  const Json animator = Fields(derived, "", "Animator");
  // Lid is listed once although several animations move it; 0 is the root, which the scale track
  // moves.
  EXPECT_EQ(animator["targets"], Json::Array({IndexOf(derived, "Lid"), IndexOf(derived, "Lid/Knob"), 0}));
  const Json idle = animator["states"][0], open = animator["states"][1], wide = animator["states"][2];
  EXPECT_TRUE(idle["isDefault"].AsBool() && idle["loop"].AsBool());
  // The derived keys replace the whole track; had they been merged, the key at 9 would still set
  // the length.
  EXPECT_EQ(idle["length"].AsDouble(), 2);
  // The event at 0.5 comes after the last key at 0.3 and so sets the length.
  EXPECT_EQ(open["length"].AsDouble(), 0.5);
  // Written first but baked second, as keys are sorted by time.
  EXPECT_EQ(open["tracks"][0]["keys"][1],
            Json::Object({{"value", -100}, {"ease", static_cast<int>(Ease::outBack)}, {"time", 0.3}}));
  EXPECT_EQ(open["triggers"].Dump(), R"(["go"])");
  // Through "like", wide takes over the tracks and events of open, but not its trigger.
  EXPECT_FALSE(wide.Has("triggers"));
  EXPECT_EQ(wide["events"].Dump(), R"([{"method":"Turn","argument":2,"time":0.5}])");
  EXPECT_EQ(wide["tracks"][1]["keys"][0]["value"].Dump(), "[1,0,0,0.5]");
  EXPECT_EQ(wide["tracks"][2]["keys"][0]["value"].Dump(), "[1,2]");
}

}  // namespace
}  // namespace lumo::baker
