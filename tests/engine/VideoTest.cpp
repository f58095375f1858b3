/*
 * Plays a short generated film and checks its picture, sound and end, where it may be loaded from,
 * and how the decoder bears damaged data. The player tests step the engine and read a pixel of the
 * captured screen, which is red early in the film and blue later. The decoder tests use
 * `VideoStream` directly, without any frames.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoStream.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/TestVideo.h"

namespace lumo {
namespace {

class VideoTest : public EngineTest {
 protected:
  VideoTest() {
    Env().screenSize = {160, 120};
    Make<Camera>();
  }

  static Color Corner() { return Service<Graphics>().CaptureScreen().GetPixel(1, 1); }

  // Made before the constructor's body runs, and so before the camera.
  VideoPlayer& player = Make<VideoPlayer>();
};

TEST_F(VideoTest, AFilmCoversTheScreenSoundsAndEndsOnTime) {
  // The film is mounted from memory under the key that `Film("Colours")` looks up below.
  Service<Assets>().Mount(Package::FromBytes("extra", Package::Encode({{"film:Colours", TestVideo()}})));
  int ends = 0;
  player.loopPointReached.Add(player, [&] { ++ends; });
  player.clip = Film("Colours");
  player.Play();
  Step(10);
  EXPECT_GT(Corner().r - Corner().b, 0.9);
  std::array<float, 128> bins{};
  Service<Audio>().Spectrum(bins);
  EXPECT_GT(bins[8], 0.1);

  // That makes 60 steps: the film is at its blue part but has not ended. The next step ends it.
  Step(50);
  EXPECT_GT(Corner().b - Corner().r, 0.9);
  EXPECT_EQ(ends, 0);
  Step();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(player.IsPlaying());

  player.isLooping = true;
  player.Play();
  // Enough to pass the end once and be back in the red beginning, so the end is reported a second
  // time while playback goes on.
  Step(65);
  EXPECT_EQ(ends, 2);
  EXPECT_GT(Corner().r - Corner().b, 0.9);
  player.Stop();
  EXPECT_FALSE(player.audioSource->IsPlaying());
}

TEST_F(VideoTest, OnlyWebAddressesAreFetched) {
  LoopbackServer server;
  server.Serve("/clip.mp4", TestVideo(), 200, LoopbackServer::Manner::Slow);
  WriteFile(dataDir.Path() + "/clip.mp4", TestVideo());
  // The file exists and holds a good film, so a refusal can only come from the kind of address.
  player.url = "file://" + dataDir.Path() + "/clip.mp4";
  EXPECT_FALSE(player.Prepare());
  player.url = server.Url("/clip.mp4");
  player.Play();
  // The server is slow, so the number of frames until playback starts is not fixed.
  ASSERT_TRUE(StepUntil(*engine, [&] { return player.IsPlaying(); }));
  EXPECT_NEAR(player.Length(), 1, 0.01);
}

// A picture whose rows the scaler fills in whole blocks is written in place; any other goes by a padded frame.
TEST_F(VideoTest, PicturesOfAnyWidthAreCopiedWholeAndOpaque) {
  for (const int width : {64, 70, 2}) {
    const auto stream = VideoStream::Open(TestVideo(width, 36));
    ASSERT_TRUE(stream);
    Bitmap picture(width, 36);
    ASSERT_TRUE(stream->Advance(0.7));
    stream->CopyPicture(picture);
    // Checks every pixel, since a mistake with the padding would show only in some columns.
    for (const Pixel& pixel : picture.pixels) {
      ASSERT_TRUE(pixel.b > 200 && pixel.r < 50 && pixel.a == 255) << width << " pixels wide";
    }
  }
}

TEST_F(VideoTest, DamagedFilesAndPlaylistsDoNoHarm) {
  const std::string video = TestVideo();
  WriteFile(dataDir.Path() + "/private.mp4", video);
  EXPECT_FALSE(VideoStream::Open(""));
  EXPECT_FALSE(VideoStream::Open(video.substr(0, video.size() / 2)));
  // The playlist names a good film that exists, so it is refused for being a playlist and not for
  // a missing file.
  EXPECT_FALSE(VideoStream::Open("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + dataDir.Path() + "/private.mp4\n"));
  for (size_t at = 0; at < video.size(); at += 97) {
    // Each round damages a fresh copy, so faults do not add up. Close to the end fewer than four
    // bytes are left to replace, and the copy grows a little.
    const auto stream = VideoStream::Open(std::string(video).replace(at, 4, "\xff\x7f\xff\xff"));
    if (!stream) continue;
    Bitmap picture(stream->Width(), stream->Height());
    if (stream->Advance(0.7)) stream->CopyPicture(picture);
    // A damaged file may still open, but its sound must not run longer than the length it claims.
    EXPECT_LE(stream->DecodeSound().size(), stream->Seconds() * kSampleRate);
  }
}

}  // namespace
}  // namespace lumo
