#include <gtest/gtest.h>

#include <random>
#include <unordered_map>

#include "engine/system/IntMap.h"

namespace lumo {
namespace {

// Keys in runs and far apart, put in and taken out at random, with every one then looked for: what the map holds must
// be what a standard map holds, through growth and through holes left in the runs that share a slot.
TEST(IntMap, HoldsWhatAStandardMapHoldsThroughGrowthAndErasure) {
  std::mt19937 random(3);
  IntMap<int> map;
  std::unordered_map<int, int> expected;
  const auto key = [&] {
    const int near = static_cast<int>(random() % 600);
    return random() % 4 == 0 ? static_cast<int>(random() % (1U << 31)) - (1 << 30)
                             : 3 * near;  // a thing's colliders come in threes
  };
  for (int round = 0; round < 40; ++round) {
    for (int change = 0; change < 300; ++change) {
      const int k = key();
      if (random() % 3 == 0) {
        EXPECT_EQ(map.erase(k), static_cast<int>(expected.erase(k)));
      } else {
        const int value = static_cast<int>(random());
        EXPECT_EQ(map.emplace(k, value), expected.emplace(k, value).second);
      }
    }
    ASSERT_EQ(map.size(), static_cast<int>(expected.size()));
    for (const auto& [k, value] : expected) {
      ASSERT_NE(map.find(k), nullptr) << k;
      EXPECT_EQ(*map.find(k), value);
    }
    for (int probe = -3; probe < 1900; ++probe) ASSERT_EQ(map.contains(probe), expected.contains(probe)) << probe;
  }
  EXPECT_GT(expected.size(), 300U);
}

}  // namespace
}  // namespace lumo
