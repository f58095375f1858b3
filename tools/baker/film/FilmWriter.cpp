/*
 * Encodes pictures as they arrive, and one block of mono sound at the end, into an MP4 file on
 * disk, then returns the file's bytes. Each of the two tracks has its own encoder and clock, and
 * both write their packets into one shared container. Both streams must exist before the header is
 * written, because the header describes them. At the end both encoders are drained before the
 * trailer, and the file is closed before it is read back.
 */
#include "baker/film/FilmWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/audio/SoundFormat.h"
#include "engine/render/Bitmap.h"
#include "engine/system/Files.h"

namespace lumo::baker {
namespace {

constexpr int kSoundBitsPerSecond = 64'000;

// FFmpeg reports failure as a negative number, while zero and above mean success, so the sign
// alone decides.
void Check(int result, const std::string& action) {
  if (result < 0) throw std::runtime_error("FFmpeg could not " + action);
}

// FFmpeg's free functions take the address of a pointer so that they can null it. Here they null
// the local copy, which is enough because the `unique_ptr` is giving the pointer up anyway.
template <auto release>
struct Releaser {
  void operator()(auto* held) const { release(&held); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

/// One stream of the file, with its encoder.
class Track {
 public:
  Track(AVFormatContext& file, AVCodecID id, const std::function<void(AVCodecContext&)>& configure) : file(file) {
    const AVCodec* codec = avcodec_find_encoder(id);
    Check(codec ? 0 : -1, std::string("find an encoder for ") + avcodec_get_name(id));
    encoder.reset(avcodec_alloc_context3(codec));
    // MP4 keeps the codec's setup data in the header and not in the packets, hence the global
    // header flag. With one thread the output does not depend on how many cores the machine has.
    encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
    encoder->thread_count = 1;
    // The settings must be in place before the encoder opens. The stream's parameters are copied
    // after that, since opening fills in values such as the setup data.
    configure(*encoder);
    Check(avcodec_open2(encoder.get(), codec, nullptr), "open an encoder");
    stream = avformat_new_stream(&file, nullptr);
    stream->time_base = encoder->time_base;
    Check(avcodec_parameters_from_context(stream->codecpar, encoder.get()), "describe a stream");
  }

  /// A frame to fill and pass to `Write`.
  Owned<AVFrame, av_frame_free> NewFrame() {
    Owned<AVFrame, av_frame_free> frame(av_frame_alloc());
    const bool isSound = encoder->codec_type == AVMEDIA_TYPE_AUDIO;
    frame->format = isSound ? static_cast<int>(encoder->sample_fmt) : encoder->pix_fmt;
    frame->width = encoder->width;
    frame->height = encoder->height;
    // The audio encoder sets its frame size when it opens, 1024 samples for FFmpeg's AAC. For
    // video it is 0, and the buffer is sized by width and height instead.
    frame->nb_samples = encoder->frame_size;
    frame->ch_layout = encoder->ch_layout;
    // Stamps the frame with the old time and stores the next one, in ticks of the encoder's time
    // base: pictures get 0, 1, 2 and sound frames 0, 1024, 2048.
    frame->pts = std::exchange(time, time + (isSound ? encoder->frame_size : 1));
    Check(av_frame_get_buffer(frame.get(), 0), "make a frame");
    return frame;
  }

  /// Null ends the track.
  void Write(const AVFrame* frame) {
    // Encoders may hold frames back, so one frame in can give no packet or several out. The loop
    // takes whatever is ready.
    Check(avcodec_send_frame(encoder.get(), frame), "encode a frame");
    const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
    while (avcodec_receive_packet(encoder.get(), packet.get()) >= 0) {
      // The last picture has no successor from which its length could be told, so each packet says
      // that it lasts one tick.
      if (encoder->codec_type == AVMEDIA_TYPE_VIDEO) packet->duration = 1;
      // The muxer may pick another time base for the stream when the header is written. If it
      // picked 1/15360, picture 3 on the 1/30 clock would be stamped 1536.
      av_packet_rescale_ts(packet.get(), encoder->time_base, stream->time_base);
      packet->stream_index = stream->index;
      // Sorts the packets of both streams by time. It also takes over the packet's data and leaves
      // the packet blank, which lets the loop use the same one again.
      Check(av_interleaved_write_frame(&file, packet.get()), "write a frame");
    }
  }

 private:
  // Not owned; `FilmWriter::State` frees it.
  AVFormatContext& file;
  Owned<AVCodecContext, avcodec_free_context> encoder;
  // Belongs to `file` and is freed with it.
  AVStream* stream = nullptr;
  int64_t time = 0;
};

}  // namespace

// The tracks are destroyed after the destructor's body has freed the container. That works because
// destroying a track frees its encoder and does not touch the file or the stream. `folder` must
// stay above `path`, which is built from it.
struct FilmWriter::State {
  ~State() {
    sws_freeContext(scaler);
    // Closes the file of a film that was given up before `Finish`. After `Finish` the pointer is
    // null and this does nothing.
    if (file) avio_closep(&file->pb);
    avformat_free_context(file);
  }

  TemporaryDir folder;
  std::string path = folder.Path() + "/film.mp4";
  AVFormatContext* file = nullptr;
  SwsContext* scaler = nullptr;
  std::optional<Track> pictures, sound;
};

FilmWriter::FilmWriter(int width, int height) : state(std::make_unique<State>()) {
  av_log_set_level(AV_LOG_ERROR);
  Check(avformat_alloc_output_context2(&state->file, nullptr, "mp4", nullptr), "start an MP4 file");
  state->pictures.emplace(*state->file, AV_CODEC_ID_H264, [&](AVCodecContext& encoder) {
    encoder.width = width;
    encoder.height = height;
    encoder.pix_fmt = AV_PIX_FMT_YUV420P;
    encoder.time_base = {1, kPicturesPerSecond};
    // At most 30 pictures lie between key frames, which is one second of film.
    encoder.gop_size = kPicturesPerSecond;
    // Pictures stored out of order would have the game's decoder hold two or three more of them while a film plays
    // (half a megabyte each at 640 by 360); in order, the file is a quarter larger and looks the same.
    encoder.max_b_frames = 0;
    av_opt_set(encoder.priv_data, "preset", "veryfast", 0);
    av_opt_set(encoder.priv_data, "crf", "18", 0);
  });
  state->sound.emplace(*state->file, AV_CODEC_ID_AAC, [](AVCodecContext& encoder) {
    encoder.sample_rate = kSampleRate;
    encoder.sample_fmt = AV_SAMPLE_FMT_FLTP;
    encoder.time_base = {1, kSampleRate};
    encoder.bit_rate = kSoundBitsPerSecond;
    av_channel_layout_default(&encoder.ch_layout, 1);
  });
  // The size stays the same and only the pixel format changes. YUV420P stores colour at half the
  // width and height, which is why both sides must be even.
  state->scaler = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P,
                                 SWS_BICUBIC | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
  Check(avio_open(&state->file->pb, state->path.c_str(), AVIO_FLAG_WRITE), "create " + state->path);
  Check(avformat_write_header(state->file, nullptr), "write a header");
}

FilmWriter::~FilmWriter() = default;

void FilmWriter::AddPicture(const Bitmap& picture) {
  const auto frame = state->pictures->NewFrame();
  // The pixels lie in one packed plane, row after row without padding, so the other planes and
  // strides stay zero.
  const uint8_t* const planes[4] = {&picture.pixels.front().r};
  const int strides[4] = {picture.width * static_cast<int>(sizeof(Pixel))};
  sws_scale(state->scaler, planes, strides, 0, picture.height, frame->data, frame->linesize);
  state->pictures->Write(frame.get());
}

std::string FilmWriter::Finish(std::span<const float> samples) {
  while (!samples.empty()) {
    const auto frame = state->sound->NewFrame();
    // The last frame may be short: 2500 samples go out as 1024, 1024 and 452. The buffer keeps its
    // size and only the count shrinks.
    frame->nb_samples = std::min(frame->nb_samples, static_cast<int>(samples.size()));
    std::copy_n(samples.begin(), frame->nb_samples, reinterpret_cast<float*>(frame->data[0]));
    samples = samples.subspan(frame->nb_samples);
    state->sound->Write(frame.get());
  }
  state->pictures->Write(nullptr);
  state->sound->Write(nullptr);
  Check(av_write_trailer(state->file), "finish the file");
  // Closing writes out what is still buffered, so the read below gets the whole file.
  avio_closep(&state->file->pb);
  return ReadFile(state->path).value();
}

}  // namespace lumo::baker
