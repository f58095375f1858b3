/*
 * Checks which sounds are playing, how loud they are and what moves to them. The tests start clips
 * through SoundManager, BackGroundSoundPlayer or the room's own AudioSource and then ask the Audio
 * service, or look at the decorations that follow the music. Advertisement events are raised by
 * hand, so no advertisement is shown.
 */
#include "core/Yard.h"
#include "core/sound/AudioSyncer.h"
#include "core/sound/BackGroundSoundPlayer.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/ads/AdManager.h"

namespace lumo::core {
namespace {

using RoomSound = Yard;

TEST_F(RoomSound, EffectsAreSilentAtFirstAndTheSixthCutsOffTheFirst) {
  SoundManager& sounds = Node::Create("Speaker").Add<SoundManager>();
  sounds.Init();
  sounds.PlayOneShot(Sound("fanfare"));
  EXPECT_FALSE(sounds.IsPlaying());
  child.Wait(SoundManager::kStartSilence + 0.1F);
  sounds.PlayOneShot(Sound("fanfare"));
  // The fanfare takes the first of the five places and four pops fill the rest. The check at the
  // head of each round still finds it before the fifth pop, which is the sixth sound and takes its
  // place.
  for (int more = 1; more <= SoundManager::kPoolCapacity; ++more) {
    EXPECT_TRUE(Service<Audio>().IsPlaying("fanfare"));
    sounds.PlayOneShot(Sound("pop"));
  }
  EXPECT_FALSE(Service<Audio>().IsPlaying("fanfare"));
}

TEST_F(RoomSound, ADecorationPulsesToMusicAndRestsWithout) {
  Hub().GetNode().Add<AudioSpectrum>();
  const Node& speaker = Template<>("common/BeatPulse").Instantiate();
  Node& light = Template<>("common/BeatLight").Instantiate();
  const SpriteRenderer& bulb = light.GetOrAdd<SpriteRenderer>();
  const ParticleSystem& notes = *Template<>("common/BeatNotes").Instantiate().Get<ParticleSystem>();
  AudioSource& music = *Hub().Get<AudioSource>();
  music.clip = Sound("music disco");
  music.Play();
  game.WaitUntil([&] { return speaker.Scale().x > 1.1F; }, "a beat", 3);
  EXPECT_NE(bulb.color, kWhite);
  game.WaitUntil([&] { return notes.ParticleCount() > 0; }, "a note", 5);
  music.Stop();
  child.Wait(2);
  EXPECT_NEAR(speaker.Scale().x, 1, 0.01F);
  // Silence stops new notes by setting the rate to 0; those already in the air do not matter here.
  EXPECT_EQ(notes.rate, 0);
}

TEST_F(RoomSound, TheMusicPausesForARewardedAdvertisement) {
  const AudioSource& music = *Hub().Get<AudioSource>();
  platform::AdManager::RewardedAdShowEvent().Raise();
  child.Wait(1);
  EXPECT_EQ(music.volume, 0);
  platform::AdManager::RewardedAdSkippedEvent().Raise();
  // Checked without a step in between: the volume is back as soon as the event is raised.
  EXPECT_EQ(music.volume, 1);
}

TEST_F(RoomSound, AmbienceRunsOnUntilASceneChoosesOtherwise) {
  BackGroundSoundPlayer::Instance().setClip(Sound("waves"), 1);
  // The same clip at another volume must play on and not start again, so it is heard only once.
  BackGroundSoundPlayer::Instance().setClip(Sound("waves"), 0.5F);
  EXPECT_TRUE(Service<Audio>().IsPlaying("waves"));
  EXPECT_EQ(room.TimesHeard("waves"), 1);
  child.LeaveAndReturn();
  EXPECT_FALSE(Service<Audio>().IsPlaying("waves"));
}

TEST_F(RoomSound, AClipFallsBackToItsDefaultAndThenToSilence) {
  EXPECT_EQ(SoundManager::GetAudioClip("pop", "fanfare").Key(), "pop");
  // An unknown name gives the default clip, and with no default an empty one that tests as false.
  EXPECT_EQ(SoundManager::GetAudioClip("unheard of", "fanfare").Key(), "fanfare");
  EXPECT_FALSE(SoundManager::GetAudioClip("unheard of"));
}

}  // namespace
}  // namespace lumo::core
