/*
 * Checks that package files are read correctly and take up little memory. A package opened from
 * disk is mapped, so reading an entry yields a view into the file, and the system loads pages when
 * their bytes are touched. The tests touch bytes, ask the package to give its pages back, and
 * measure through smaps what is still held. Pictures add a layer on top: their tiles are unpacked
 * straight from the mapped bytes.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "engine/assets/Assets.h"
#include "engine/render/TiledImage.h"
#include "engine/system/Random.h"
#include "support/EngineTest.h"

namespace lumo {
namespace {

/// How much of the file the process holds in memory, as /proc/self/smaps tells, in kB.
long ResidentKilobytesOf(const std::string& file) {
  std::ifstream smaps("/proc/self/smaps");
  long kilobytes = 0;
  bool ours = false;
  for (std::string line; std::getline(smaps, line);) {
    // A mapping starts with a line such as "7f00-7f10 r--p", with the hyphen before the first
    // space. The first character alone would not do, as a field like "AnonHugePages:" starts with
    // a hex digit too.
    if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ')) {
      ours = line.ends_with(file);
    } else if (ours && line.starts_with("Rss:")) {
      // A file can be mapped in several pieces, so their sizes add up. The number is read up to
      // its unit.
      kilobytes += std::stol(line.substr(4));
    }
  }
  return kilobytes;
}

// Adding up the bytes touches every one of them, which brings their pages into memory.
long Sum(std::string_view bytes) { return std::accumulate(bytes.begin(), bytes.end(), 0L); }

TEST(Packages, EveryTruncationIsNoticed) {
  const std::string whole = Package::Encode({{"a", "first"}, {"b/c", "second"}});
  EXPECT_EQ(Package::FromBytes("toys", whole)->Read("b/c"), "second");
  // Cuts at every length from 0 to one byte short, so a cut in the index and one in the contents
  // are both covered.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_THROW(Package::FromBytes("toys", whole.substr(0, size)), PackageError) << size;
  }
}

TEST(Packages, WhatWasReadStaysRightAfterTheMappedPagesAreGivenBack) {
  const TemporaryDir dir;
  const std::string big(3 << 20, 'x');  // pages enough to be worth giving back
  WriteFile(dir.Path() + "/toys.pack", Package::Encode({{"big", big}, {"small", "ball"}}));
  const std::unique_ptr<Package> package = Package::Open(dir.Path() + "/toys.pack");
  // This view is taken before the pages go and used after, so giving them back must leave the
  // mapping in place: the system loads them from the file again.
  const std::string_view small = package->Read("small").value();
  ASSERT_EQ(package->Read("big"), big);
  package->GiveBackPages();
  EXPECT_EQ(small, "ball");
  EXPECT_EQ(package->Read("big"), big);
  Package::FromBytes("bytes", Package::Encode({{"a", "b"}}))->GiveBackPages();  // nothing to give back
}

TEST(Packages, OnlyWhatWasReadSinceLastIsGivenBackAndFindingAnEntryReadsNothing) {
  const TemporaryDir dir;
  const std::string file = dir.Path() + "/toys.pack";
  WriteFile(file, Package::Encode({{"big", std::string(3 << 20, 'x')}, {"small", "ball"}}));
  const std::unique_ptr<Package> package = Package::Open(file);
  EXPECT_EQ(ResidentKilobytesOf(file), 0) << "the index stays in memory after opening";
  const std::string_view big = package->Read("big").value();
  EXPECT_TRUE(package->Read("small"));
  EXPECT_EQ(ResidentKilobytesOf(file), 0) << "finding entries read the file";

  EXPECT_EQ(Sum(big), 'x' * long{3 << 20});
  // The entry is 3072 kB, so the limit of 1024 leaves room for the system to load or drop some
  // pages by itself.
  EXPECT_GT(ResidentKilobytesOf(file), 1024);
  package->GiveBackPagesIfRead();
  EXPECT_EQ(ResidentKilobytesOf(file), 0);

  EXPECT_EQ(Sum(big), 'x' * long{3 << 20});  // read in place, as a tune that plays is, without asking again
  package->GiveBackPagesIfRead();
  EXPECT_GT(ResidentKilobytesOf(file), 1024) << "nothing was asked for since the pages were last given back";
}

TEST(Packages, APictureIsUnpackedInPlaceAndItsPagesAreGivenBackAtOnce) {
  const TemporaryDir dir;
  const std::string file = dir.Path() + "/toys.pack";
  Bitmap noise(1000, 1000);  // that does not compress to nothing
  RandomGenerator random;
  for (Pixel& pixel : noise.pixels) pixel = {static_cast<uint8_t>(random.Range(0, 255)), 0, 0, 255};
  WriteFile(file, Package::Encode({{"ball", EncodePicture(noise, {10, 10})}}));
  const std::unique_ptr<Package> package = Package::Open(file);
  // The image gets the package as well as the bytes, so that it can have pages given back after
  // unpacking.
  BakedImage image(ParsePicture(package->Read("ball").value()).value(), package.get());
  package->GiveBackPagesIfRead();
  // Starting from zero means that whatever is measured below was brought in by the unpacking.
  ASSERT_EQ(ResidentKilobytesOf(file), 0);

  // A room's first picture unpacks all of its tiles in one frame: their pages go as each is unpacked.
  const PictureTile& last = image.Tiles(0).back();
  const Bitmap tile = image.Load(0, last);
  // A tile has a border of one pixel, so its pixel (2, 2) is the picture's (x + 1, y + 1).
  EXPECT_EQ(tile.At(2, 2), noise.At(last.x + 1, last.y + 1)) << "the tile was read from the file's pages";
  EXPECT_EQ(ResidentKilobytesOf(file), 0) << "a tile's pages stay until the end of the frame";
  const Bitmap whole = image.Whole();
  EXPECT_EQ(whole.At(999, 999), noise.At(999, 999));
  EXPECT_EQ(ResidentKilobytesOf(file), 0) << "the whole picture's pages stay until the end of the frame";
}

TEST(Packages, ATileOfAFileThatBecameShorterSinceItWasOpenedIsClear) {
  const TemporaryDir dir;
  const std::string file = dir.Path() + "/toys.pack";
  Bitmap stripes(600, 300);
  for (int y = 0; y < stripes.height; ++y) {
    // The red value wraps at 256: at x = 100, y = 0 it is 700 - 512 = 188.
    for (int x = 0; x < stripes.width; ++x) stripes.At(x, y) = {static_cast<uint8_t>(x * 7 + y), 90, 20, 255};
  }
  WriteFile(file, Package::Encode({{"ball", EncodePicture(stripes, {6, 3})}}));
  const std::unique_ptr<Package> package = Package::Open(file);
  BakedImage image(ParsePicture(package->Read("ball").value()).value(), package.get());
  const PictureTile& first = image.Tiles(0).front();
  const int level = image.Levels() - 1;
  const PictureTile& last = image.Tiles(level).back();  // the last bytes of the file
  EXPECT_EQ(image.Load(0, first).At(1, 1), stripes.At(first.x, first.y));

  // As when the game is installed again while it runs: the mapping's pages past the end are no longer there.
  std::filesystem::resize_file(file, std::filesystem::file_size(file) - last.bytes / 2);
  // On Linux, touching a mapped page past the end of its file raises SIGBUS, so the loader has to
  // notice the shorter file. The tile keeps its full size, border included, and is left clear.
  const Bitmap cut = image.Load(level, last);
  EXPECT_EQ(cut.width, last.width + 2 * kTileGutter);
  EXPECT_TRUE(std::ranges::all_of(cut.pixels, [](Pixel pixel) { return pixel == Pixel{}; }));
  EXPECT_EQ(image.Load(0, first).At(1, 1), stripes.At(first.x, first.y)) << "what the file still holds";
}

TEST(Packages, AMissingOneStopsTheLaunchByName) {
  const TemporaryDir dir;
  // The one package present lists two, and the error must name the one without a file.
  WriteFile(dir.Path() + "/common.pack", Package::Encode({{"game.json", R"({"packages":["common","beach"]})"}}));
  EXPECT_THAT([&] { Engine({.assetDirs = {dir.Path()}}).Launch(); },
              testing::ThrowsMessage<PackageError>(testing::HasSubstr("\"beach\" is missing")));
}

}  // namespace
}  // namespace lumo
