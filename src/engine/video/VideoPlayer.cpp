#include "engine/video/VideoPlayer.h"

#include "engine/assets/Assets.h"
#include "engine/render/Painter.h"
#include "engine/routines/Background.h"
#include "engine/scene/Define.h"
#include "engine/system/Environment.h"
#include "engine/system/Http.h"
#include "engine/video/VideoStream.h"

namespace lumo {
namespace {

constexpr HttpLimits kDownloadLimits{.bytes = 32 << 20, .seconds = 120};

}  // namespace

struct VideoPlayer::Opened {
  std::unique_ptr<VideoStream> stream;
  std::vector<float> samples;
};

LUMO_DEFINE(VideoPlayer);

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::OnEnable() {
  if (playOnAwake) Play();
}

bool VideoPlayer::Prepare() {
  Unload();
  if (!url.empty()) {
    if (IsWebAddress(url)) loading = Start(Download());
  } else if (const auto bytes = Service<Assets>().Read(clip.Entry())) {
    loading = Start(LoadFilm(std::string(*bytes)));
  } else if (clip) {
    ReportError("There is no film \"{}\"", clip.Name());
  }
  return static_cast<bool>(loading);
}

VideoPlayer::Opened VideoPlayer::Open(std::string bytes) {
  Opened opened{VideoStream::Open(std::move(bytes))};
  if (opened.stream) opened.samples = opened.stream->DecodeSound();
  return opened;
}

Routine VideoPlayer::LoadFilm(std::string bytes) {
  co_await NextFrame();
  Adopt(Open(std::move(bytes)));
  if (!stream) ReportError("The film \"{}\" is damaged", clip.Name());
}

Routine VideoPlayer::Download() {
  const HttpRequest request = Service<Http>().Get(url, kDownloadLimits);
  co_await request.Finished();
  Background job([request] { return Open(std::string(request.Body())); });
  co_await job.Finished();
  Adopt(job.Take());
  if (!stream) LogInfo("No video at {}: {}", url, request.Error());
}

void VideoPlayer::Adopt(Opened opened) {
  stream = std::move(opened.stream);
  if (!stream) return;
  soundTrack = Sound::FromSamples("film", std::move(opened.samples));
  if (wantsToPlay) PlayFromStart();
}

void VideoPlayer::Play() {
  if (wantsToPlay && (stream || loading)) return;
  wantsToPlay = true;
  if (stream) {
    PlayFromStart();
  } else if (!loading) {
    Prepare();
  }
}

void VideoPlayer::PlayFromStart() {
  framesPlayed = 0;
  if (!audioSource) audioSource = GetNode().GetOrAdd<AudioSource>();
  audioSource->clip = soundTrack;
  audioSource->Play();
}

void VideoPlayer::Stop() {
  wantsToPlay = false;
  Unload();
}

void VideoPlayer::Unload() {
  loading.Stop();
  if (stream && audioSource) audioSource->Stop();
  stream.reset();
  texture = {};
  framesPlayed = 0;
}

float VideoPlayer::Length() const { return stream ? static_cast<float>(stream->Seconds()) : 0; }

void VideoPlayer::OnUpdate() {
  if (!IsPlaying()) return;
  if (++framesPlayed < std::lround(Length() * kFramesPerSecond)) return;
  wantsToPlay = isLooping;
  if (isLooping) PlayFromStart();
  loopPointReached.Raise();
}

Rect VideoPlayer::LocalBounds() const {
  const Vec2 screen = Env().screenSize * (kScreenViewHeight / Env().screenSize.y);
  return Rect::Around(Vec2(0), size == Vec2(0) ? screen : size);
}

void VideoPlayer::Draw(Painter& painter) const {
  if (!stream) return;
  if (!texture) texture = Texture(stream->Width(), stream->Height());
  if (stream->Advance(Time())) stream->CopyPicture(texture.Edit());
  const Vec2 stretch = LocalBounds().Size() / Vec2(stream->Width(), stream->Height());
  painter.DrawSprite(texture, LocalBounds(), color, Rect::Around(Vec2(0.5F), stretch / std::max(stretch.x, stretch.y)));
}

}  // namespace lumo
