#include <gmock/gmock.h>

#include "baker/BakerTest.h"

namespace lumo::baker {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class BakerMistakes : public BakerTest {
 protected:
  BakerMistakes() {
    WriteSvg("toys/a.svg", R"(<g id="Body"><rect width="9" height="9"/></g><circle id="Spout" class="mark" r="1"/>)");
    Write("toys/a.sounds.yaml", "ding: {tone: A4, length: 0.05}");
  }
};

TEST_F(BakerMistakes, EachIsReportedOnceWithItsLineAndWhatWasExpected) {
  // Each text follows the line "Toy:". The template "Copy" inherits the mistake and must not repeat it.
  const std::pair<const char*, const char*> cases[] = {
      {"  BakedThng: {}", "2: unknown class 'BakedThng'; did you mean 'BakedThing'?"},
      {"  BakedThing:\n    wieght: 2", "3: unknown BakedThing field 'wieght'; did you mean 'weight'?"},
      {"  sprit: Body", "2: unknown key 'sprit'; did you mean 'sprite'?"},
      {"  items: []", "2: unknown key 'items'"},
      {"  sprite: Bodi", "2: unknown sprite 'Bodi'; did you mean 'Body'?"},
      {"  sprite: stock:red-aple", "2: unknown stock picture 'red-aple'; did you mean 'red-apple'?"},
      {"  children:\n    Tip: {mark: Spot}", "3: unknown mark 'Spot'; did you mean 'Spout'?"},
      {"  like: Porp", "2: unknown template 'Porp'; did you mean 'Prop'?"},
      {"  like: Toy", "2: inheritance loop: toys/Toy -> toys/Toy"},
      {"  children: {Lid: {}}\n  BakedThing: {part: Lip}", "3: unknown child 'Lip'; did you mean 'Lid'?"},
      {"  children: {Lid: ~}", "2: unknown child 'Lid' (no value removes an inherited one"},
      {"  children: {Lid: {}}\n  BakedThing: {box: Lid}", "3: expected 'Lid' to have a component Collider"},
      {"  BakedMachine: {makes: Bare}\nBare: {}", "2: expected 'Bare' to have a component BakedThing"},
      {"  BakedThing: {mood: Furious}", "2: unknown value 'Furious'; expected one of: Calm, Cross"},
      {"  BakedThing: {weight: heavy}", "2: expected a number, found 'heavy'"},
      {"  BakedThing: {portions: {a: {count: 1.5}}}", "2: expected a whole number, found '1.5'"},
      {"  BakedThing: {call: Rang}", "2: unknown method 'Rang'; did you mean 'Ring'?"},
      {"  BakedThing: {call: [Ring, 3]}", "2: expected no argument for Ring"},
      {"  Twin: {left: 1}", "2: several classes are called Twin: write one of baker::here::Twin, baker::there::Twin"},
      {"  baker::Twin: {}", "2: unknown class 'baker::Twin'"},
      {"  like: Prop\n  BakedToy: {}\nOdd: {like: Toy, BakedMachine: {}}", "4: BakedMachine does not derive from"},
      {"  at: [1]", "2: expected [x, y] or [x, y, z], found a list of 1"},
      {"  QuadRenderer: {uvs: [[0, 1], [1, 1]]}", "2: expected a list of 4"},
      {"  sprite: Body\n  color: bleu", "3: unknown palette class 'bleu'; did you mean 'blue'?"},
      {"  recolor: {red: gone}", "2: unknown palette class 'gone'"},
      {"  collider: {sise: [1, 1]}", "2: unknown key 'sise'; did you mean 'size'?"},
      {"  collider: mark", "2: expected the object to have a mark"},
      {"  children: {Lid: {saved: true}}", "2: expected a saved object to be `like` a template"},
      {"  children:\n    Lid: {}\n    Lid: {}", "4: duplicate name 'Lid'; the first is at content/toys/a.yaml:3"},
      {"  animations: {go: {y: {0: [1, outBak]}}}", "2: unknown ease 'outBak'; did you mean 'outBack'?"},
      {"  animations: {go: {lop: true}}", "2: unknown key 'lop'; did you mean 'loop'?"},
      {"  animations: {go: {next: og}}", "2: unknown state 'og'; did you mean 'go'?"},
      {"  animations: {go: {like: go}}", "2: inheritance loop at state go"},
      {"  animations: {go: {events: {1: Ring}}}", "2: unknown method 'Ring'"},
      {"  animations: {go: {sounds: {0: dong}}}", "2: unknown sound 'dong'; did you mean 'ding'?"},
      {"  at: [1, 2]]", "2: not valid YAML"},
  };
  Write("toys/copy.yaml", "Copy: {like: Toy}");
  for (const auto& [text, expected] : cases) {
    Write("toys/a.yaml", std::string("Toy:\n") + text + "\n");
    EXPECT_THAT(TryBake(), ElementsAre(StartsWith(std::string("content/toys/a.yaml:") + expected))) << text;
  }
}

TEST_F(BakerMistakes, AllOfARunAreReportedAndNoPackageChanges) {
  Write("toys/a.yaml", "Toy: {}");
  BakeAll();
  const auto before = ReadFile(PackageFile("toys"));

  WriteSvg("toys/b.svg", "\n<g id='A' class='rde'/>\n<g id='A'><use href='#B'/></g>\n<path id='M' class='mark'/>");
  Write("toys/b.yaml", "Toy: {}\nOther: {BakedThing: {weight: x, mood: y}}");
  std::string room = "Room:\n  children: {Scene: {}}\n  items:\n";
  for (int i = 0; i < 91; ++i) room += "    - Prop: [0, 0]\n";
  Write("toys/room.scene.yaml", room);
  Write("game.yaml", "scenes: [Rom]");

  EXPECT_THAT(TryBake(), ElementsAre("content/game.yaml:1: unknown scene 'Rom'; did you mean 'Room'?",
                                     "content/toys/b.svg:2: unknown palette class 'rde'; did you mean 'red'?",
                                     "content/toys/b.svg:3: duplicate id 'A'; the first is at content/toys/b.svg:2",
                                     StartsWith("content/toys/b.svg:3: unknown id 'B'"),
                                     StartsWith("content/toys/b.svg:4: expected a mark to be a rect"),
                                     StartsWith("content/toys/b.yaml:1: duplicate template 'toys/Toy'"),
                                     StartsWith("content/toys/b.yaml:2: expected a number"),
                                     StartsWith("content/toys/b.yaml:2: unknown value"),
                                     "content/toys/room.scene.yaml:94: expected at most 90 items, found 91"));
  EXPECT_EQ(ReadFile(PackageFile("toys")), before);
}

}  // namespace
}  // namespace lumo::baker
