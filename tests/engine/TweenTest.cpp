/*
 * Checks that tweens land exactly on their goal and cope with a target that disappears, that a
 * punch dies down, and that a Bezier path measures itself in world units. Tweens are routines, so
 * a component has to start them and `Wait` has to pass the time.
 */
#include "engine/animation/Bezier.h"
#include "engine/animation/Tween.h"
#include "support/EngineTest.h"

namespace lumo {
namespace {

using Tweens = EngineTest;
using Paths = EngineTest;

TEST_F(Tweens, EndExactlyAndOutliveTheirObject) {
  // Serves here only as a component to run the routines, so destroying `lost` removes a tween's
  // target and not its owner.
  BezierPath& runner = Make<BezierPath>();
  Node& kept = Node::Create("Kept");
  Node& lost = Node::Create("Lost");
  const RoutineHandle move = runner.Start(TweenPosition(kept, {3, 1, 0}, 0.5F, Ease::outBack));
  runner.Start(TweenScale(lost, Vec3(2), 0.5F));
  lost.Destroy();
  Wait(0.4F);
  // `outBack` overshoots: after 0.4 of 0.5 seconds x is already past 3, and the end must still be
  // exact.
  EXPECT_GT(kept.Position().x, 3);
  Wait(0.1F);
  EXPECT_EQ(kept.Position(), Vec3(3, 1, 0));
  EXPECT_FALSE(move);
}

TEST_F(Tweens, APunchSwingsLessEachTimeAndComesToRest) {
  const Punch punch{.strength = {2, 0}, .vibrato = 4, .elasticity = 0.5F};
  // Forward swings reach 2 and then 1, the backward one between them only -0.75, and both ends are
  // 0.
  for (const auto& [progress, x] : {std::pair{0.0F, 0.0F}, {0.1F, 2}, {0.3F, -0.75F}, {0.6F, 1}, {1, 0}}) {
    EXPECT_NEAR(punch.At(progress).x, x, 1e-3F) << progress;
  }
}

TEST_F(Paths, AreMeasuredInTheWorldAndWrapOnlyWhenClosed) {
  constexpr float k = 0.5523F;  // makes a cubic a quarter of a circle
  BezierPath& path = Make<BezierPath>();
  // Four quarters share their end points. The last two points are the handles of the quarter back
  // to the start, which counts only when the path is closed.
  path.points = {{1, 0},  {1, k},   {k, 1},   {0, 1},  {-k, 1}, {-1, k},
                 {-1, 0}, {-1, -k}, {-k, -1}, {0, -1}, {k, -1}, {1, -k}};
  path.GetNode().SetPosition({10, 0, 0});
  path.GetNode().SetLocalScale(Vec3(2));
  const auto gap = [](Vec3 point, Vec2 expected) { return glm::distance(Vec2(point), expected); };

  // The scale makes the radius 2, so each quarter is pi long and the open path has three.
  // Distances beyond either end stop at that end.
  EXPECT_NEAR(path.Length(), 3 * kPi, 0.01F);
  EXPECT_LT(gap(path.PointAtDistance(5 * kPi), {10, -2}), 0.01F);
  EXPECT_LT(gap(path.PointAtDistance(-1), {12, 0}), 0.01F);
  EXPECT_NEAR(path.ClosestDistance({10.5F, 0.5F}), kPi / 2, 0.06F);

  path.closed = true;
  EXPECT_NEAR(path.Length(), 4 * kPi, 0.01F);
  // Closed, the path is 4 pi long, so 5 pi wraps to pi: one quarter on from the start, at the top.
  EXPECT_LT(gap(path.PointAtDistance(5 * kPi), {10, 2}), 0.01F);
  EXPECT_LT(gap(path.ClosestPoint({13, -3}), {11.41F, -1.41F}), 0.06F);
}

}  // namespace
}  // namespace lumo
