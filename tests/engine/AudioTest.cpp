/*
 * Checks playback by stepping the engine, and the sound itself by looking at samples. Sources and
 * the audio service produce voices, which the tests read as play counts, as a spectrum, or mixed
 * into a buffer by a Mixer of their own. The last test decodes the sounds listed in the assets and
 * holds each one to limits on level, edges and loop seam.
 */
#include "baker/sound/Samples.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundFormat.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// With a stride of 2 it compares each sample with the previous one of the same channel in an
// interleaved stereo buffer. A span no longer than the stride gives 0.
float LargestStep(std::span<const float> samples, size_t stride = 1) {
  float step = 0;
  for (size_t i = stride; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - stride]));
  return step;
}

/// One second of a tone.
Sound Tone(float hertz, float level = 0.5F) {
  std::vector<float> samples(kSampleRate);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = level * std::sin(2 * kPi * hertz * i / kSampleRate);
  return Sound::FromSamples("tone", std::move(samples));
}

using AudioTest = EngineTest;

TEST_F(AudioTest, SourcesKeepTimeByFramesWithOrWithoutADevice) {
  for (const char* driver : {"dummy", "no-such-driver"}) {
    // SDL reads this variable when it opens audio, so it has to be set before the engine is
    // launched again.
    setenv("SDL_AUDIODRIVER", driver, 1);
    environment.interactive = true;
    Relaunch();
    AudioSource& source = Make<AudioSource>();
    source.clip = Tone(500);
    source.Play();
    // At 60 steps a second the one-second clip is still playing after 59 steps and over after the
    // next, with either driver.
    Step(59);
    EXPECT_TRUE(source.IsPlaying()) << driver;
    Step();
    EXPECT_FALSE(source.IsPlaying()) << driver;
  }
}

TEST_F(AudioTest, ALoopFinishesItsRoundWhenLoopingEndsAndStopsWithItsObject) {
  AudioSource& source = Make<AudioSource>();
  source.clip = Tone(500);
  source.loop = source.playOnAwake = true;
  source.Play();
  Wait(2.5F);
  // Looping ends halfway through the third round, which still runs to 3.0 seconds: the source
  // plays at 2.9 and is silent at 3.1.
  source.loop = false;
  Wait(0.4F);
  EXPECT_TRUE(source.IsPlaying());
  Wait(0.2F);
  EXPECT_FALSE(source.IsPlaying());

  source.PlayOneShot(Sound("bell"));
  source.Play();
  EXPECT_TRUE(Service<Audio>().IsPlaying("bell"));
  source.GetNode().SetActive(false);
  EXPECT_TRUE(Service<Audio>().Voices().empty());
  // Activation plays the clip again because of playOnAwake. That makes three with the two calls of
  // Play; the rounds of the loop are not counted.
  source.GetNode().SetActive(true);
  EXPECT_EQ(Service<Audio>().TimesPlayed("tone"), 3);
}

TEST_F(AudioTest, AMissingKeyIsReportedWhenPlayedButNotWhenLookedFor) {
  EXPECT_FALSE(Sound::Find("no such sound"));
  // An empty sound is passed over without an error, so the list below holds just the one for the
  // unknown key.
  Service<Audio>().Play(Sound());
  Service<Audio>().Play(Sound("no such sound"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no such sound")));
}

TEST_F(AudioTest, TheSpectrumShowsWhatIsHeard) {
  Make<Camera>();
  AudioSource& source = Make<AudioSource>();
  source.PlayOneShot(Tone(1000), 0.8F);
  const auto strength = [](size_t bin) {
    std::array<float, 128> bins{};
    Service<Audio>().Spectrum(bins);
    return bins[bin];
  };
  // The tone's 0.5 times the shot's 0.8 is an amplitude of 0.4, which the spectrum shows as 0.2.
  // Halving the volume halves that.
  EXPECT_NEAR(strength(8), 0.2, 0.005);
  EXPECT_NEAR(strength(0), 0, 0.005);
  Service<Audio>().volume = 0.5F;
  EXPECT_NEAR(strength(8), 0.1, 0.005);

  source.range = 10;
  source.GetNode().SetPosition({-5, 0, 0});
  EXPECT_EQ(source.Levels(), Vec2(0.5F, 0.25F));
  source.mute = true;
  EXPECT_EQ(strength(8), 0);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, TheMixerNeitherClipsNorClicks) {
  // Twenty equal tones in phase would add up to 18, yet the peak has to stay near 0.95.
  for (int i = 0; i < 20; ++i) Service<Audio>().Play(Tone(100, 0.9F));
  std::vector<float> out(8000);
  Mixer crowded;
  crowded.Follow(Service<Audio>().Voices());
  crowded.Mix(out);
  EXPECT_NEAR(Peak(out), 0.95, 0.01);

  // Stopped on the crest of its wave.
  Mixer cut;
  cut.Follow(std::vector{Service<Audio>().Voices().front()});
  cut.Mix(std::span(out).first(160));
  // The voice is gone from the list, but the mixer must still fade it out: a sudden zero would be
  // a step far above 0.025.
  cut.Follow({});
  cut.Mix(std::span(out).subspan(160));
  EXPECT_LT(LargestStep(out, 2), 0.025);
  EXPECT_EQ(Peak(std::span(out).last(4000)), 0);
}

TEST_F(AudioTest, TheShippedSoundsAreHeardStayWithinTheirLevelsAndNeitherStartNorEndWithAClick) {
  // docs/sound.md: no peak above -4 dB, and no tenth of a second louder than an effect's -18 dB.
  const float most = static_cast<float>(baker::FromDecibels(-4));
  const double loudest = baker::FromDecibels(-18 + 0.5);
  const size_t halfMillisecond = kSampleRate / 2000;
  int tunes = 0;
  for (const Json& listed : Service<Assets>().ReadJson("sounds")["sounds"].Items()) {
    const std::string entry = listed["path"].AsString();
    SCOPED_TRACE(entry);
    const std::vector<float> samples = DecodeSound(*Service<Assets>().Read(entry));
    ASSERT_EQ(samples.size(), CountSamples(*Service<Assets>().Read(entry)));
    // Keeps the first and last half millisecond, checked below, from overlapping.
    ASSERT_GT(samples.size(), 2 * halfMillisecond);
    EXPECT_GT(Peak(samples), 0.05);
    EXPECT_LE(Peak(samples), most);
    EXPECT_LE(baker::Loudness(samples), loudest);
    // Started from silence, stopped, or looped, it fades in and out.
    EXPECT_LT(std::abs(samples.front()), 0.01);
    EXPECT_LT(std::abs(samples.back()), 0.01);
    EXPECT_LT(Peak(std::span(samples).first(halfMillisecond)), 0.05);
    EXPECT_LT(Peak(std::span(samples).last(halfMillisecond)), 0.05);
    // Any sound may be looped: its end must meet its start no more abruptly than it moves by itself.
    EXPECT_LT(std::abs(samples.front() - samples.back()), LargestStep(samples) + 0.002);
    if (!entry.starts_with(SoundEntry("music "))) continue;
    ++tunes;
    EXPECT_GE(samples.size(), 30 * kSampleRate);
    EXPECT_LT(Peak(samples), 0.3);
  }
  // Without this the limits for music would pass even if no entry were recognised as music.
  EXPECT_GE(tunes, 25);
}

}  // namespace
}  // namespace lumo
