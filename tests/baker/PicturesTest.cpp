#include <filesystem>

#include "baker/BakerTest.h"
#include "engine/assets/Assets.h"

namespace lumo::baker {
namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kDarkBlue{0, 0, 128, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};

class BakerPictures : public BakerTest {
 protected:
  BakerPictures() {
    WriteSvg("toys/flag.svg", R"(
      <defs><rect id="half" width="50" height="40"/></defs>
      <g id="Flag"><use href="#half" class="red"/><use href="#half" x="50" class="red-d"/></g>
      <g id="Pole"><rect width="10" height="200"/></g>)",
             R"(class="green")");
  }

  PictureFrame Frame(const std::string& package, const std::string& guid) const {
    return ParsePicture(Entry(package, PictureEntry(guid))).value().frame;
  }
  std::string SpriteOf(const std::string& guid, const std::string& path = "") const {
    return Fields(Blueprint(guid), path, "SpriteRenderer")["sprite"].AsString();
  }
};

TEST_F(BakerPictures, EachGroupIsCutToWhatItPaintsAndListed) {
  WriteSvg("toys/cut.svg", R"svg(
    <clipPath id="pane"><rect x="-3000" y="500" width="60" height="30"/></clipPath>
    <filter id="soft" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="5"/></filter>
    <g id="Clipped" data-pivot="-3000 530" opacity=".5">
      <circle cx="-3000" cy="500" r="400" clip-path="url(#pane)" class="blue"/>
      <rect id="Spot" class="mark" x="-2900" y="500" width="9" height="9"/>
    </g>
    <g id="Sky" data-density="0.25"><rect width="800" height="400" class="blue"/></g>
    <g id="Glow"><rect x="900" width="100" height="100" filter="url(#soft)"/></g>
    <g id="Nothing"/>)svg");
  BakeAll();
  const Bitmap clipped = Pixels("toys", "toys/cut/Clipped");
  EXPECT_EQ(std::pair(clipped.width, clipped.height), std::pair(60, 30));
  EXPECT_NEAR(clipped.At(59, 29).b, 128, 1);
  EXPECT_EQ(Frame("toys", "toys/cut/Clipped").pivotX, 0);
  EXPECT_EQ(Frame("toys", "toys/cut/Clipped").pivotY, 0);
  EXPECT_EQ(Pixels("toys", "toys/cut/Sky").width, 200);
  EXPECT_EQ(Frame("toys", "toys/cut/Sky").width, 8);
  EXPECT_NEAR(Frame("toys", "toys/cut/Glow").width, 1.25, 0.1);
  EXPECT_EQ(Pixels("toys", "toys/cut/Nothing").pixels, std::vector<Pixel>(1));
  EXPECT_EQ(
      (*Json::Parse(Entry("toys", "toys")))["sprites"][0],
      Json::Object({{"name", "Clipped"}, {"guid", "toys/cut/Clipped"}, {"path", PictureEntry("toys/cut/Clipped")}}));
}

TEST_F(BakerPictures, RecolorSwapsClassesAndShadesInAndBelowAnObject) {
  Write("toys/flag.yaml", R"(
Blue: {recolor: {red: blue}, sprite: Pole, children: {Flag: {sprite: Flag}}}
Green: {recolor: {blue: green}, children: {Inner: {like: Blue}}})");
  BakeAll();
  EXPECT_EQ(SpriteOf("toys/Blue"), "toys/flag/Pole");
  EXPECT_EQ(Pixels("toys", "toys/flag/Pole").At(5, 5), kGreen);
  const Bitmap blue = Pixels("toys", SpriteOf("toys/Blue", "Flag"));
  EXPECT_EQ(blue.At(10, 10), kBlue);
  EXPECT_EQ(blue.At(90, 10), kDarkBlue);
  EXPECT_EQ(Pixels("toys", SpriteOf("toys/Green", "Inner/Flag")).At(90, 10), kGreen);
  EXPECT_EQ(Pixels("toys", "toys/flag/Flag").At(10, 10), kRed);
}

TEST_F(BakerPictures, SpritesAreRenderedAtTheSizeAskedForAndShipOnlyWhereNeeded) {
  Write("toys/flag.yaml", R"(
Apple: {sprite: "stock:red-apple"}
Wide: {sprite: Flag, width: 3}
Low: {like: Wide, height: 0.2})");
  Write("shop/fruit.yaml", "Apple: {like: toys/Apple}\nBig: {like: Apple, height: 2}");
  Write("tests/only.yaml", "Huge: {like: shop/Big, height: 3}\nBig: {like: shop/Big}");
  BakeAll();
  EXPECT_EQ(Pixels("toys", SpriteOf("toys/Wide")).height, 120);
  EXPECT_EQ(Pixels("toys", SpriteOf("toys/Low")).width, 50);
  const Bitmap apple = Pixels("common", "stock:red-apple");
  EXPECT_EQ(std::pair(apple.width, apple.height), std::pair(240, 120));
  EXPECT_EQ(apple.At(0, 0), kRed);
  EXPECT_EQ(SpriteOf("shop/Big"), "stock:red-apple@height=2");
  EXPECT_EQ(Frame("shop", SpriteOf("shop/Big")).width, 4);
  EXPECT_EQ(Frame("tests", SpriteOf("tests/Huge")).height, 3);
  EXPECT_EQ((*Json::Parse(Entry("common", std::string(kGameSettingsPath))))["packages"].Dump(),
            R"(["common","shop","toys","films","layouts","rooms"])");
}

TEST_F(BakerPictures, OnlyChangedPackagesAreRewrittenAndTheCacheChangesNoByte) {
  namespace fs = std::filesystem;
  Write("shop/prices.csv", "1,2");
  Write("old/note.txt", "gone soon");
  BakeAll();
  const auto first = ReadFile(PackageFile("toys"));
  const auto longAgo = fs::last_write_time(PackageFile("shop")) - std::chrono::hours(1);
  fs::last_write_time(PackageFile("shop"), longAgo);

  for (const auto& file : fs::recursive_directory_iterator(folder.Path() + "/cache")) {
    if (file.is_regular_file()) fs::resize_file(file, file.file_size() - 1);
  }
  fs::remove(PackageFile("toys"));
  fs::remove_all(folder.Path() + "/content/old");
  BakeAll();
  EXPECT_EQ(ReadFile(PackageFile("toys")), first);
  EXPECT_FALSE(fs::exists(PackageFile("old")));

  Write("palette.css", ".red{fill:#0000ff} .red-d{fill:#000080} .green{fill:#00ff00}");
  BakeAll();
  EXPECT_EQ(Pixels("toys", "toys/flag/Flag").At(10, 10), kBlue);
  EXPECT_EQ(fs::last_write_time(PackageFile("shop")), longAgo);
  EXPECT_EQ(Entry("shop", "shop/prices.csv"), "1,2");
}

}  // namespace
}  // namespace lumo::baker
