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

TEST(Packages, AMissingOneStopsTheLaunchByName) {
  const TemporaryDir dir;
  WriteFile(dir.Path() + "/common.pack", Package::Encode({{"game.json", R"({"packages":["common","beach"]})"}}));
  EXPECT_THAT([&] { Engine({.assetDirs = {dir.Path()}}).Launch(); },
              testing::ThrowsMessage<PackageError>(testing::HasSubstr("\"beach\" is missing")));
}

}  // namespace
}  // namespace lumo
