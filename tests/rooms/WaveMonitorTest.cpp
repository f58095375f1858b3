#include "engine/render/LineRenderer.h"
#include "minigames/Heartbeat.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using minigames::WaveForms;
using minigames::WaveformSlider;

// The ward's heartbeat monitor: its trace is clean with the knob on the hidden place, and noisy away from it.
struct WaveMonitor : WithGuests {
  WaveMonitor() : WithGuests("Clinic_Ward") {}

  WaveForms& Wave() { return room.Get<WaveForms>("Trace"); }
  WaveformSlider& Knob() { return room.Get<WaveformSlider>("Knob"); }
  void SlideTo(float x) {
    child.Drag("Knob", Vec2(x, room.Position("Knob").y));
    child.Wait(0.3F);
  }
  /// How far the trace strays from the clean beat, at most.
  float Noise() {
    const std::vector<Vec2>& points = room.Get<LineRenderer>("Trace").points;
    float most = 0;
    for (const Vec2 point : points) {
      float nearest = 10;
      for (const float beat : {0.0F, 1.0F, -0.5F, 0.5F, -0.25F})
        nearest = std::min(nearest, std::abs(point.y - (beat - 0.2F)));
      most = std::max(most, nearest);
    }
    return most;
  }
};

TEST_F(WaveMonitor, TheTraceCalmsOnTheHiddenPlaceAndATapHidesAnother) {
  const WaveformSlider& knob = Knob();
  ASSERT_EQ(room.Get<LineRenderer>("Trace").points.size(), 25U);
  EXPECT_GE(knob.solution, knob.areaBoundsMinX + 0.5F);
  EXPECT_LE(knob.solution, knob.areaBoundsMaxX - 0.5F);

  SlideTo(knob.solution);
  EXPECT_NEAR(room.Position("Knob").x, knob.solution, 0.05F);
  EXPECT_EQ(Wave().distortion, 0);
  EXPECT_LT(Noise(), 0.001F);

  // Far off, it jitters by up to half the distance either way, at most a quarter.
  const float far = knob.solution - knob.areaBoundsMinX > knob.areaBoundsMaxX - knob.solution ? knob.areaBoundsMinX
                                                                                              : knob.areaBoundsMaxX;
  SlideTo(far);
  EXPECT_GE(Wave().distortion, 0.5F - 0.001F);
  float most = 0;
  for (int step = 0; step < 10; ++step) {
    child.Wait(0.1F);
    most = std::max(most, Noise());
  }
  EXPECT_GT(most, 0.05F);
  EXPECT_LE(most, 0.25F + 0.001F);

  // Held below or above its groove, the knob stays in it.
  child.Drag("Knob", Vec2(far, room.Position("Knob").y - 3));
  EXPECT_NEAR(room.Position("Knob").y, knob.areaBoundsMinY, 0.3F);
  EXPECT_EQ(room.HolderOf("Knob"), "WaveMonitor");

  for (int time = 0; time < 20; ++time) {
    child.Tap("Trace");
    child.Wait(0.1F);
    ASSERT_GE(knob.solution, knob.areaBoundsMinX + 0.5F);
    ASSERT_LE(knob.solution, knob.areaBoundsMaxX - 0.5F);
    ASSERT_GE(room.Position("Knob").x, knob.areaBoundsMinX);
    ASSERT_LE(room.Position("Knob").x, knob.areaBoundsMaxX);
    const float off = std::abs(room.Position("Knob").x - knob.solution);
    ASSERT_EQ(Wave().distortion, off < 0.15F ? 0 : std::min(off, 0.5F));
  }
  child.LeaveAndReturn();
  EXPECT_EQ(room.HolderOf("Knob"), "WaveMonitor");
  EXPECT_EQ(room.Count("Knob"), 1);
}

}  // namespace
}  // namespace lumo
