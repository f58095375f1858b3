#include <gmock/gmock.h>

#include "baker/BakerTest.h"
#include "baker/sound/Samples.h"
#include "engine/audio/SoundFormat.h"
#include "engine/video/VideoStream.h"

namespace lumo::baker {
namespace {

using SoundBaking = BakerTest;
using FilmBaking = BakerTest;

/// Of a plain tone, over a quarter of a second.
int Hertz(const Samples& samples, double from) {
  int rises = 0;
  for (size_t i = SampleCount(from); i < SampleCount(from + 0.25); ++i)
    rises += samples.at(i) < 0 && samples.at(i + 1) >= 0;
  return 4 * rises;
}

TEST_F(SoundBaking, RecipesGiveThePitchLengthAndLevelThatTheyAskFor) {
  Write("toys/a.sounds.yaml", R"(
two: [{tone: A4, length: 0.5, envelope: flat}, {tone: 1000, length: 0.5, envelope: flat, at: 0.5}]
soft: {tone: A4, length: 0.5, level: -6}
round: {loop: 1.5, noise: 800}
tune: {tempo: 120, beats: 3, bars: 2, chords: C Am, layers: [{instrument: [ocarina, ocarina], notes: 1 - - - - -, octave: 5}]}
same: again
again: two
)");
  BakeAll();
  const auto baked = [&](const char* key) { return DecodeSound(Entry("toys", SoundEntry(key))); };
  EXPECT_NEAR(Hertz(baked("two"), 0.1), 440, 5);
  EXPECT_NEAR(Hertz(baked("two"), 0.6), 1000, 5);
  EXPECT_NEAR(Loudness(baked("soft")) / Loudness(baked("two")), 0.5, 0.02);
  EXPECT_EQ(baked("round").size(), SampleCount(1.5));
  EXPECT_EQ(baked("tune").size(), SampleCount(3));
  EXPECT_NEAR(Hertz(baked("tune"), 1), 523, 12);
  EXPECT_NEAR(Hertz(baked("tune"), 2.5), 880, 12);
  EXPECT_EQ(baked("same"), baked("two"));
}

TEST_F(SoundBaking, EverySoundFadesInAndOutAndItsPeaksStayBelowTheLimitOnceCoded) {
  Write("toys/a.sounds.yaml", R"(
crash: [{noise: 3000, q: 0.3, length: 0.3, envelope: flat}, {tone: 80, wave: saw, length: 0.3, envelope: flat}]
hum: {loop: 1, layers: [{tone: 110, wave: saw}, {noise: 700, gain: -6}]}
)");
  BakeAll();
  for (const char* key : {"crash", "hum"}) {
    const Samples baked = DecodeSound(Entry("toys", SoundEntry(key)));
    EXPECT_LE(Peak(baked), FromDecibels(-4)) << key;
    EXPECT_LT(std::abs(baked.front()), 0.01) << key;
    EXPECT_LT(std::abs(baked.back()), 0.01) << key;
    EXPECT_GT(Peak(Samples(baked.begin() + SampleCount(0.01), baked.end() - SampleCount(0.01))), 0.1) << key;
  }
}

TEST_F(SoundBaking, MistakesAreReportedWhereTheyWereWritten) {
  const std::pair<const char*, const char*> cases[] = {
      {"a: {instrument: marimbo, notes: C4}", "did you mean 'marimba'"},
      {"a: {instrument: marimba, notes: H4}", "expected a note"},
      {"a: {tone: 440}", "expected a length"},
      {"a: {tone: 440, length: 1, lenght: 2}", "did you mean 'length'"},
      {"a: {tempo: 90, bars: 2, layers: [{instrument: harp, notes: C4 D4 | E4}]}", "expected 8 steps in bar 1"},
      {"a: b", "unknown sound 'b'"},
      {"a: a", "circle"}};
  for (const auto& [recipe, message] : cases) {
    Write("toys/a.sounds.yaml", std::string("\n") + recipe);
    EXPECT_THAT(TryBake(), testing::ElementsAre(
                               testing::AllOf(testing::HasSubstr("a.sounds.yaml:2:"), testing::HasSubstr(message))));
  }
}

TEST_F(FilmBaking, RecordsATemplatesMovementAndSoundsAndFollowsItsPictures) {
  Write("toys/a.sounds.yaml", "beep: {tone: 1000, length: 0.4, envelope: flat}");
  Write("toys/a.yaml", "Stage: {sprite: Body, animations: {idle: {x: {0.4: 0, 0.5: 10}, sounds: {0.5: beep}}}}");
  Write("toys/a.film.yaml", "Short: {template: Stage, seconds: 1, size: [64, 36]}");
  const auto middleAt = [&](double time) {
    const auto film = VideoStream::Open(Entry("films", "film:Short"));
    Bitmap picture(64, 36);
    if (film && film->Advance(time)) film->CopyPicture(picture);
    return picture.At(32, 18);
  };
  WriteSvg("toys/a.svg", R"(<g id="Body"><rect width="600" height="600" fill="#f00"/></g>)");
  BakeAll();
  EXPECT_LT(middleAt(0.2).g, 20);
  EXPECT_GT(middleAt(0.8).g, 200);
  const Samples track = VideoStream::Open(Entry("films", "film:Short"))->DecodeSound();
  EXPECT_LT(Loudness(Samples(track.begin(), track.begin() + kSampleRate * 4 / 10)), 0.001);
  EXPECT_NEAR(Hertz(track, 0.6), 1000, 5);

  WriteSvg("toys/a.svg", R"(<g id="Body"><rect width="600" height="600" fill="#0f0"/></g>)");
  BakeAll();
  EXPECT_LT(middleAt(0.2).r, 20);
}

}  // namespace
}  // namespace lumo::baker
