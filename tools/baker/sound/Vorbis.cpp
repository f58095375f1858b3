/*
 * Turns mono float samples into an Ogg Vorbis file held in a string. The constructor writes the
 * headers, Write feeds samples and drains the finished packets into pages, and a last empty Write
 * ends the stream. Pages are appended to `bytes` in the order the stream yields them.
 */
#include "baker/sound/Vorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "engine/audio/SoundFormat.h"

namespace lumo::baker {
namespace {

constexpr float kQuality = 0.5;
constexpr size_t kChunkSamples = 4096;

class Encoder {
 public:
  Encoder() {
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, kSampleRate, kQuality) != 0) throw std::runtime_error("cannot encode Vorbis");
    vorbis_analysis_init(&state, &info);
    vorbis_block_init(&state, &block);
    ogg_stream_init(&stream, 1);

    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
    vorbis_comment_clear(&comment);
    // Flushing forces the headers onto pages of their own, since the Vorbis mapping for Ogg wants
    // audio to begin on a fresh page.
    TakePages(ogg_stream_flush);
  }
  // The library's structs point at one another, so a copy would refer to the original's state and
  // free it twice.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  ~Encoder() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&state);
    vorbis_info_clear(&info);
  }

  /// No samples end the file.
  void Write(std::span<const float> samples) {
    // To libvorbis a count of 0 means the end of the stream, so an empty span may come only last.
    const int count = static_cast<int>(samples.size());
    if (count > 0) std::ranges::copy(samples, vorbis_analysis_buffer(&state, count)[0]);
    vorbis_analysis_wrote(&state, count);
    while (vorbis_analysis_blockout(&state, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&state, &packet);) ogg_stream_packetin(&stream, &packet);
    }
    TakePages(ogg_stream_pageout);
  }

  std::string bytes;

 private:
  void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; next(&stream, &page);) {
      bytes.append(page.header, page.header + page.header_len);
      bytes.append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info info{};
  vorbis_dsp_state state{};
  vorbis_block block{};
  ogg_stream_state stream{};
};

}  // namespace

std::string EncodeVorbis(const Samples& samples) {
  Encoder encoder;
  for (size_t i = 0; i < samples.size(); i += kChunkSamples) {
    // 10000 samples go in as 4096, 4096 and 1808.
    encoder.Write(std::span(samples).subspan(i, std::min(kChunkSamples, samples.size() - i)));
  }
  encoder.Write({});
  return std::move(encoder.bytes);
}

}  // namespace lumo::baker
