/*
 * Checks that picture timestamps become a steady sixty steps a second and that a long gap is cut
 * off.
 */
#include <gtest/gtest.h>

#include "engine/system/FramePacer.h"

namespace lumo {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, SixtyStepsASecondOnAnyDisplay) {
  for (const int hertz : {20, 30, 50, 60, 75, 144}) {
    FramePacer pacer({});
    int steps = 0;
    for (int picture = 0; picture < 10 * hertz; ++picture) {
      steps += pacer.TakeSteps(FramePacer::Time(1'000'000'000ns * picture / hertz));
    }
    EXPECT_NEAR(steps, 600, 3) << hertz;
  }
}

TEST(FramePacer, AStallIsNotMadeUpFor) {
  FramePacer pacer({});
  // The 30 s jump yields just the capped count, and 17 ms later a single step, so no backlog is
  // kept.
  const FramePacer::Time late(30s);
  EXPECT_EQ(pacer.TakeSteps(late), FramePacer::kMaxStepsPerPicture);
  EXPECT_EQ(pacer.TakeSteps(late + 17ms), 1);
}

}  // namespace
}  // namespace lumo
