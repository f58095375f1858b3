/*
 * Reads a film out of a string through FFmpeg, handing over pictures on demand and the sound track
 * in one go. A `Track` joins one demuxer to one decoder and pulls its bytes through the `Read` and
 * `Seek` callbacks. `Open` builds the picture track and checks its limits; after that `Advance`
 * moves the track on and `CopyPicture` scales whatever frame it stopped at, so `Advance` has to
 * have decoded something first. `DecodeSound` builds a second `Track` over the same bytes, which
 * leaves the place reached in the pictures untouched.
 */
#include "engine/video/VideoStream.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <limits>
#include <span>

#include "engine/audio/SoundFormat.h"
#include "engine/render/Bitmap.h"
#include "engine/system/Memory.h"

namespace lumo {
namespace {

constexpr int kLongestSide = 1920;
constexpr double kLongestSeconds = 600;
constexpr double kMostPixelsAtOnce = 30e6;
constexpr int kLeastPixels = 100'000;  // what even the smallest picture is taken to cost
constexpr double kFarBehindSeconds = 1;
constexpr int kBufferBytes = 1 << 15;
constexpr int kScalerBlock = 16;  // pixels

/// Playlist formats are left out: they would have FFmpeg open whatever file or address they name.
constexpr const char* kFormats = "mov,mp4,matroska,webm";

}  // namespace

/// The decoded frames of one stream of the file.
class VideoStream::Track {
 public:
  // `stream` is set last, once the decoder has opened, so a null `stream` stands for every way of
  // failing here. The destructor still runs after an early return and frees what was made so far.
  // FFmpeg keeps `this` for the callbacks, so a track must stay at its address.
  Track(std::string_view bytes, AVMediaType type) : bytes(bytes) {
    av_log_set_level(AV_LOG_QUIET);
    io = avio_alloc_context(static_cast<uint8_t*>(av_malloc(kBufferBytes)), kBufferBytes, 0, this, Read, nullptr, Seek);
    format = avformat_alloc_context();
    format->pb = io;
    format->format_whitelist = av_strdup(kFormats);
    if (avformat_open_input(&format, "", nullptr, nullptr) < 0) return;
    const auto streams = std::span(format->streams, format->nb_streams);
    const auto found = std::ranges::find(streams, type, [](AVStream* each) { return each->codecpar->codec_type; });
    if (found == streams.end()) return;
    const AVCodec* codec = avcodec_find_decoder((*found)->codecpar->codec_id);
    decoder = avcodec_alloc_context3(codec);
    // The size in the file's header is checked in `Open`; this holds the decoder itself to 1920 *
    // 1920 = 3,686,400 pixels a frame, in either orientation.
    decoder->max_pixels = int64_t{kLongestSide} * kLongestSide;
    if (avcodec_parameters_to_context(decoder, (*found)->codecpar) >= 0 &&
        avcodec_open2(decoder, codec, nullptr) >= 0) {
      stream = *found;
    }
  }
  Track(const Track&) = delete;
  Track& operator=(const Track&) = delete;

  ~Track() {
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_frame_free(&incoming);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
    // The format is closed first because it reads through `io`, and it leaves a caller's own `io`
    // alone. The buffer is taken from `io` and not from the constructor's allocation, since FFmpeg
    // may have replaced it.
    av_freep(static_cast<void*>(&io->buffer));
    avio_context_free(&io);
  }

  double Seconds() const {
    // A stream's duration counts in its own time base, the container's in units of `AV_TIME_BASE`.
    // The container's is the fallback where the stream gives none.
    return stream->duration > 0 ? ToSeconds(stream->duration) : static_cast<double>(format->duration) / AV_TIME_BASE;
  }

  /// Decodes into `frame`, which stays as it is at the end, or where the file is damaged.
  bool Next() {
    // A decoder may need several packets before it yields a frame, so packets are fed until one
    // comes out. Packets of other streams are read and dropped. At the end of the file a null
    // packet makes the decoder hand out the frames it still holds; once those are gone it refuses
    // the next null packet, and that ends the loop.
    while (avcodec_receive_frame(decoder, incoming) < 0) {
      const bool more = av_read_frame(format, packet) >= 0;
      const bool ours = !more || packet->stream_index == stream->index;
      const bool refused = ours && avcodec_send_packet(decoder, more ? packet : nullptr) < 0;
      av_packet_unref(packet);
      if (refused) return false;
    }
    // Receiving clears the frame it is given, so decoding goes into `incoming` and only a success
    // is swapped in. That is how `frame` keeps the last good picture.
    std::swap(frame, incoming);
    return true;
  }

  double FrameTime() const { return ToSeconds(frame->best_effort_timestamp); }

  void SeekBefore(double time) {
    // Seconds become ticks of the stream: 2.5 s at a time base of 1/1000 is 2500. The backward
    // flag lands on a key frame at or before that, from which `Advance` decodes forward.
    av_seek_frame(format, stream->index, static_cast<int64_t>(time / av_q2d(stream->time_base)), AVSEEK_FLAG_BACKWARD);
    // Drops frames from the old place, and lets a decoder that was drained at the end of the file
    // take packets again.
    avcodec_flush_buffers(decoder);
  }

  void CopyFrame(Bitmap& picture) {
    // The scaler's vector code writes whole blocks of pixels. A picture whose rows are whole blocks, as the films
    // that the game bakes are, is written in place (opaque, as a frame without transparency comes out); any other
    // is given a padded frame, as large again, and copied from it.
    const auto format = static_cast<AVPixelFormat>(frame->format);
    const AVPixFmtDescriptor* described = av_pix_fmt_desc_get(format);
    // A width of 640 is 40 whole blocks and can be written in place; 650 is not a multiple of 16
    // and goes through the padded frame.
    const bool inPlace =
        picture.width % kScalerBlock == 0 && described && (described->flags & AV_PIX_FMT_FLAG_ALPHA) == 0;
    scaler = sws_getCachedContext(scaler, frame->width, frame->height, format, picture.width, picture.height,
                                  inPlace ? AV_PIX_FMT_RGBA : AV_PIX_FMT_RGB0, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler) return;
    if (inPlace) {
      uint8_t* const planes[4] = {&picture.pixels.front().r};
      const int strides[4] = {picture.width * static_cast<int>(sizeof(Pixel))};
      sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
      return;
    }
    AVFrame* padded = av_frame_alloc();
    if (sws_scale_frame(scaler, padded, frame) >= 0) {
      for (int y = 0; y < picture.height; ++y) {
        // Rows are stepped by `linesize`, which counts bytes and may be more than four times the
        // width.
        const uint8_t* from = padded->data[0] + ptrdiff_t{y} * padded->linesize[0];
        Pixel* to = &picture.pixels[static_cast<size_t>(y) * picture.width];
        for (int x = 0; x < picture.width; ++x, from += 4) to[x] = {from[0], from[1], from[2], 255};
      }
    }
    av_frame_free(&padded);
  }

  AVStream* stream = nullptr;  // none if the track cannot be played
  AVFrame* frame = av_frame_alloc();

 private:
  static int Read(void* self, uint8_t* out, int size) {
    Track& track = *static_cast<Track*>(self);
    // Copies no more than what is left. `copy` throws if the position lies past the end, which
    // `Seek` prevents by refusing such offsets.
    const size_t copied = track.bytes.copy(reinterpret_cast<char*>(out), size, track.position);
    track.position += copied;
    return copied > 0 ? static_cast<int>(copied) : AVERROR_EOF;
  }

  static int64_t Seek(void* self, int64_t offset, int whence) {
    Track& track = *static_cast<Track*>(self);
    // FFmpeg asks for the size this way, and the position must not move.
    if (whence == AVSEEK_SIZE) return std::ssize(track.bytes);
    if (whence != SEEK_SET || offset < 0 || offset > std::ssize(track.bytes)) return -1;
    track.position = static_cast<size_t>(offset);
    return offset;
  }

  double ToSeconds(int64_t ticks) const { return static_cast<double>(ticks) * av_q2d(stream->time_base); }

  std::string_view bytes;
  size_t position = 0;
  AVIOContext* io = nullptr;
  AVFormatContext* format = nullptr;
  AVCodecContext* decoder = nullptr;
  AVPacket* packet = av_packet_alloc();
  AVFrame* incoming = av_frame_alloc();
  SwsContext* scaler = nullptr;
};

VideoStream::VideoStream(std::string file)
    : bytes(std::move(file)), pictures(std::make_unique<Track>(bytes, AVMEDIA_TYPE_VIDEO)) {}

VideoStream::~VideoStream() {
  // Members are destroyed only after this body, so the track is reset by hand to have its frames
  // freed before the memory is given back.
  pictures.reset();
  // A decoder's frames are large and freed all at once: give them back rather than keep them for what comes next.
  GiveBackFreeMemory();
}

std::unique_ptr<VideoStream> VideoStream::Open(std::string bytes) {
  std::unique_ptr<VideoStream> video(new VideoStream(std::move(bytes)));
  if (!video->pictures->stream) return nullptr;
  video->seconds = video->pictures->Seconds();
  const auto [shorter, longer] = std::minmax({video->Width(), video->Height()});
  const bool fits = shorter > 0 && longer <= kLongestSide && video->seconds > 0 && video->seconds <= kLongestSeconds;
  return fits ? std::move(video) : nullptr;
}

int VideoStream::Width() const { return pictures->stream->codecpar->width; }

int VideoStream::Height() const { return pictures->stream->codecpar->height; }

std::vector<float> VideoStream::DecodeSound() const {
  std::vector<float> samples;
  Track track(bytes, AVMEDIA_TYPE_AUDIO);
  if (!track.stream) return samples;
  // Caps the samples by the film's length, as a sound track may run longer than the pictures. The
  // last frame can overshoot, hence the cut at the end.
  const auto most = static_cast<size_t>(seconds * kSampleRate);
  SwrContext* resampler = swr_alloc();
  AVFrame* mono = av_frame_alloc();
  while (samples.size() < most && track.Next()) {
    // Unreferencing also wipes the frame's format, so layout, format and rate are set anew for
    // each conversion. The resampler configures itself from the first pair of frames.
    av_frame_unref(mono);
    av_channel_layout_default(&mono->ch_layout, 1);
    mono->format = AV_SAMPLE_FMT_FLT;
    mono->sample_rate = kSampleRate;
    if (swr_convert_frame(resampler, mono, track.frame) < 0) break;
    const auto* converted = reinterpret_cast<const float*>(mono->data[0]);
    samples.insert(samples.end(), converted, converted + mono->nb_samples);
  }
  av_frame_free(&mono);
  swr_free(&resampler);
  samples.resize(std::min(samples.size(), most));
  return samples;
}

bool VideoStream::Advance(double time) {
  // Going back, as a loop does, or jumping over a second ahead seeks; smaller steps just decode
  // on. The comparison is with the time last asked for, not the one shown, so a decoder that lags
  // behind catches up over several calls without seeking again.
  if (time < askedTime || time > askedTime + kFarBehindSeconds) {
    pictures->SeekBefore(time);
    shownTime = -1;
  }
  askedTime = time;
  bool decoded = false;
  // Stops at the first frame whose time is not before `time`: with frames at 0, 0.04 and 0.08,
  // asking for 0.05 shows 0.08, and 0.07 then decodes nothing. The pixel budget bounds one call:
  // at 1920 by 1080 it allows 15 frames, and for tiny pictures 300.
  for (double pixels = 0; pixels < kMostPixelsAtOnce && shownTime < time;
       pixels += std::max(Width() * Height(), kLeastPixels)) {
    const bool more = pictures->Next();
    // Infinity marks the end, so later calls decode nothing until a seek resets it.
    shownTime = more ? pictures->FrameTime() : std::numeric_limits<double>::infinity();
    decoded |= more;
  }
  return decoded;
}

void VideoStream::CopyPicture(Bitmap& picture) { pictures->CopyFrame(picture); }

}  // namespace lumo
