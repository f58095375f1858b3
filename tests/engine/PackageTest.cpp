#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

namespace lumo {
namespace {

TEST(Packages, EveryTruncationIsNoticed) {
  const std::string whole = Package::Encode({{"a", "first"}, {"b/c", "second"}});
  EXPECT_EQ(Package::FromBytes("toys", whole)->Read("b/c"), "second");
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_THROW(Package::FromBytes("toys", whole.substr(0, size)), PackageError) << size;
  }
}

TEST(Packages, WhatWasReadStaysRightAfterTheMappedPagesAreGivenBack) {
  const TemporaryDir dir;
  const std::string big(3 << 20, 'x');  // pages enough to be worth giving back
  WriteFile(dir.Path() + "/toys.pack", Package::Encode({{"big", big}, {"small", "ball"}}));
  const std::unique_ptr<Package> package = Package::Open(dir.Path() + "/toys.pack");
  const std::string_view small = package->Read("small").value();
  ASSERT_EQ(package->Read("big"), big);
  package->GiveBackPages();
  EXPECT_EQ(small, "ball");
  EXPECT_EQ(package->Read("big"), big);
  Package::FromBytes("bytes", Package::Encode({{"a", "b"}}))->GiveBackPages();  // nothing to give back
}

TEST(Packages, AMissingOneStopsTheLaunchByName) {
  const TemporaryDir dir;
  WriteFile(dir.Path() + "/common.pack", Package::Encode({{"game.json", R"({"packages":["common","beach"]})"}}));
  EXPECT_THAT([&] { Engine({.assetDirs = {dir.Path()}}).Launch(); },
              testing::ThrowsMessage<PackageError>(testing::HasSubstr("\"beach\" is missing")));
}

}  // namespace
}  // namespace lumo
