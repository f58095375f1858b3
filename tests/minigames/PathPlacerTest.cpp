/*
 * Checks how PathPlacer turns a closed chain of Bezier segments into evenly spaced points. The
 * list goes in threes, an anchor and two handles, and each segment borrows the next anchor as its
 * fourth point. Most tests fill points directly; the last goes through the markers and
 * UpdatePoints.
 */
#include "minigames/PathPlacer.h"
#include "support/EngineTest.h"

namespace lumo::minigames {
namespace {

struct Path : EngineTest {
  PathPlacer& placer = Make<PathPlacer>();
};

TEST_F(Path, AStraightSegmentGivesPointsEvenlyApartFromItsAnchorOn) {
  // Two segments out along the x axis and straight back, handles on the line.
  placer.points = {{0, 0, 0}, {10.0F / 3, 0, 0}, {20.0F / 3, 0, 0}, {10, 0, 0}, {20.0F / 3, 0, 0}, {10.0F / 3, 0, 0}};
  // Two segments of ten units at a spacing of 1 give about twenty points. Index 15 is fifteen
  // units along, five of them on the way back, hence x = 10 - 5 = 5.
  const std::vector<Vec3> points = placer.calculateEvenlySpacedCurvePoints(1, 1);
  ASSERT_GE(points.size(), 19U);
  EXPECT_EQ(points[0], Vec3(0));
  for (int i = 1; i <= 10; ++i) EXPECT_NEAR(points[i].x, static_cast<float>(i), 0.02F) << i;
  EXPECT_NEAR(points[15].x, 5, 0.05F) << "the way back";
}

TEST_F(Path, SegmentsCloseTheLoopOnTheMarkerAfterTheirLast) {
  placer.points.assign(7, Vec3(0));
  EXPECT_EQ(placer.NumOfSegments(), 2);
  for (int i = 0; i < 7; ++i) placer.points[i] = Vec3(static_cast<float>(i));
  // Segment 1 takes points 3 to 6. With seven points index 6 exists and is used; with six it wraps
  // round to point 0.
  EXPECT_EQ(placer.GetPointsInSegment(1)[3], Vec3(6)) << "not the first anchor";
  placer.points.resize(6);
  EXPECT_EQ(placer.GetPointsInSegment(1)[3], Vec3(0));
}

TEST_F(Path, WhatCouldNeverEndGivesNoPoints) {
  placer.points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  const struct {
    float spacing, resolution;
  } cases[] = {{0, 1}, {-1, 1}, {1, -2}, {1, 0}};
  for (const auto& [spacing, resolution] : cases) {
    EXPECT_TRUE(placer.calculateEvenlySpacedCurvePoints(spacing, resolution).empty()) << spacing << " " << resolution;
  }
  placer.points.clear();
  EXPECT_TRUE(placer.GetPathPoints().empty());
  // A segment whose ends and handles meet still ends.
  placer.points.assign(3, Vec3(2));
  // The segment has no length, so the distance never reaches 0.5 and the starting anchor is the
  // one point given.
  EXPECT_EQ(placer.calculateEvenlySpacedCurvePoints(0.5F, 1).size(), 1U);
}

TEST_F(Path, TheMarkersAreReadOnlyWhenAsked) {
  Node& marker = Node::Create("A0");
  placer.bezierPoints = {marker, marker, marker};
  placer.UpdatePoints();
  marker.SetPosition({3, 0, 0});
  EXPECT_EQ(placer.points[0], Vec3(0));
  placer.UpdatePoints();
  EXPECT_EQ(placer.points[0], Vec3(3, 0, 0));
}

}  // namespace
}  // namespace lumo::minigames
