/*
 * Provides the component types and the helpers with which baker tests write content, bake it and
 * read the packages back. The constructor lays down a palette, a base template and an icon set in
 * a temporary folder. Tests add files with Write, then TryBake fills the output folders, from
 * which Entry and the functions built on it read. Blueprints hold their nodes in one flat list, so
 * the lookups go by parent index.
 */
#include "baker/BakerTest.h"

#include "baker/Bake.h"
#include "baker/Text.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Define.h"

namespace lumo::baker {

// The value 5 differs from the position 1, so a test can tell which of the two was baked.
enum class Mood { Calm, Cross = 5 };
LUMO_ENUM(Mood, Calm, Cross)

struct Portion {
  LUMO_RECORD(Portion, count, tint)

  int count = 0;
  Color tint;
};

/// Stands for the base class of what is saved.
class BakedThing : public Component {
  LUMO_COMPONENT(BakedThing, Component, templateGuid, path, weight, mood, portions, part, box, picture, call, Ring,
                 Turn)

 public:
  static constexpr bool kNeedsCollider = true;

 private:
  void Ring() {}
  void Turn(float) {}

  std::string templateGuid, path;
  float weight = 0;
  Mood mood = Mood::Calm;
  std::map<std::string, Portion> portions;
  Ref<Node> part;
  Ref<Collider> box;
  Sprite picture;
  Call call;
};
LUMO_DEFINE(BakedThing);

class BakedMachine : public BakedThing {
  LUMO_COMPONENT(BakedMachine, BakedThing, makes)

  Template<BakedThing> makes;
};
LUMO_DEFINE(BakedMachine);

class BakedToy : public BakedThing {
  LUMO_COMPONENT(BakedToy, BakedThing)
};
LUMO_DEFINE(BakedToy);

// Two classes of one name, which data tells apart by their namespaces.
namespace here {
class Twin : public BakedThing {
  LUMO_COMPONENT(Twin, BakedThing, left)

  int left = 0;
};
LUMO_DEFINE(Twin);
}  // namespace here

namespace there {
class Twin : public BakedThing {
  LUMO_COMPONENT(Twin, BakedThing, right)

  int right = 0;
};
LUMO_DEFINE(Twin);
}  // namespace there

BakerTest::BakerTest() {
  Write("palette.css",
        ".red{fill:#ff0000} .red-d{fill:#800000} .blue{fill:#0000ff} .blue-d{fill:#000080}\n"
        "/* .gone{} */ .green{fill:#00ff00}");
  // The template that test content builds on with "like: Prop"; it brings a BakedThing of weight
  // 1.
  Write("common/base.yaml", "Prop: {BakedThing: {weight: 1}}");
  WriteFile(folder.Path() + "/icons.json",
            R"({"icons": {"red-apple": {"body": "<path fill='#f00' d='M4 8h20v10H4z'/>"}}, "aliases": {}})",
            Durability::Scratch);
}

void BakerTest::Write(const std::string& path, const std::string& text) const {
  // "toys/box.yaml" goes to content/toys/box.yaml, while "tests/a.yaml" stays tests/a.yaml beside
  // the content folder.
  WriteFile(folder.Path() + (path.starts_with("tests/") ? "/" : "/content/") + path, text, Durability::Scratch);
}

void BakerTest::WriteSvg(const std::string& path, const std::string& body, const std::string& attributes) const {
  Write(path, R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" )" + attributes + ">" + body + "</svg>");
}

std::vector<std::string> BakerTest::TryBake() const {
  const std::filesystem::path top = folder.Path();
  Bake bake({.content = top / "content",
             .output = top / "out",
             .testContent = top / "tests",
             .testOutput = top / "out-tests",
             .stock = top / "icons.json",
             .cache = top / "cache"});
  bake.Run();
  // Rooms are kept with their items here, since the furnished form is taken from the bake and not
  // from a package.
  for (const Room& room : bake.rooms) furnished[room.scene->guid] = *Json::Parse(room.furnished);
  return bake.mistakes.Lines();
}

std::string BakerTest::PackageFile(const std::string& package) const {
  return folder.Path() + (package == kTestsPackage ? "/out-tests/" : "/out/") + package + ".pack";
}

std::string BakerTest::Entry(const std::string& package, const std::string& path) const {
  // The text is copied within this statement, because the opened package is a temporary.
  return std::string(Package::Open(PackageFile(package))->Read(path).value_or(""));
}

Json BakerTest::Blueprint(const std::string& guid) const {
  // The package is the part before the first slash: "shop/Shelf" is read from shop.pack. A missing
  // entry gives empty text, which does not parse, so value() fails.
  return Json::Parse(Entry(guid.substr(0, guid.find('/')), TemplatePath(guid))).value();
}

Bitmap BakerTest::Pixels(const std::string& package, const std::string& spriteGuid) const {
  const std::string entry = Entry(package, PictureEntry(spriteGuid));
  return DecodePicture(ParsePicture(entry).value());
}

// Walks down from node 0. For "Lid/Knob" it finds the Lid whose parent is 0, then the Knob whose
// parent is that Lid's index. Of siblings with one name the first is taken; a missing name gives
// -1.
int BakerTest::IndexOf(const Json& blueprint, const std::string& path) {
  const Json nodes = blueprint["nodes"];
  int index = 0;
  for (std::string_view name : Split(path, "/")) {
    const auto child = std::ranges::find_if(nodes.Items(), [&](const Json& node) {
      return node["parent"].AsInt() == index && node["name"].AsString() == name;
    });
    if (child == nodes.Items().end()) return -1;
    index = static_cast<int>(child - nodes.Items().begin());
  }
  return index;
}

Json BakerTest::NodeAt(const Json& blueprint, const std::string& path) {
  const int index = IndexOf(blueprint, path);
  EXPECT_GE(index, 0) << "no node " << path;
  return blueprint["nodes"][index];
}

Json BakerTest::Fields(const Json& blueprint, const std::string& path, const std::string& type) {
  for (const Json& component : NodeAt(blueprint, path)["components"].Items()) {
    // Compares the types found and not the texts, so "Collider" matches a component baked as
    // "lumo::Collider".
    if (FindType(component["type"].AsString()) == FindType(type)) return component["fields"];
  }
  // A null value, by which tests see that the node has no such component.
  return {};
}

}  // namespace lumo::baker
