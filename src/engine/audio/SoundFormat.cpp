/*
 * Reads Ogg Vorbis sound straight from memory. CountSamples takes the length from the last page's
 * header, while decoding goes through vorbisfile, which pulls its bytes from ReadBytes. The vector
 * form of DecodeSound reserves room by that count and then gathers the chunks of the callback
 * form.
 */
#include "engine/audio/SoundFormat.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstring>

namespace lumo {
namespace {

constexpr int kChunkSamples = 4096;

// Works like fread on a view that shrinks from the front; 0 items tells vorbisfile that the data
// has ended.
size_t ReadBytes(void* out, size_t size, size_t count, void* source) {
  auto& rest = *static_cast<std::string_view*>(source);
  const size_t copied = rest.copy(static_cast<char*>(out), size * count);
  rest.remove_prefix(copied);
  return copied / size;
}

}  // namespace

size_t CountSamples(std::string_view entry) {
  // The header of the page that ends an Ogg stream holds the position of the stream's last sample.
  constexpr std::string_view kLastPage[] = {{"OggS\0\4", 6}, {"OggS\0\5", 6}};
  for (std::string_view mark : kLastPage) {
    const size_t page = entry.rfind(mark);
    int64_t samples = 0;
    if (page == std::string_view::npos || entry.size() - page < mark.size() + sizeof samples) continue;
    std::memcpy(&samples, entry.data() + page + mark.size(), sizeof samples);
    return samples > 0 ? static_cast<size_t>(samples) : 0;
  }
  return 0;
}

void DecodeSound(std::string_view entry, const std::function<void(std::span<const float>)>& take) {
  OggVorbis_File file;
  // Without a seek callback the stream is read once, front to back.
  if (ov_open_callbacks(&entry, &file, nullptr, 0, {ReadBytes, nullptr, nullptr, nullptr}) != 0) return;
  float** channels = nullptr;
  // Zero is the end and a negative count an error; either stops the loop, and chunks already
  // handed over stay.
  for (long count = 0; (count = ov_read_float(&file, &channels, kChunkSamples, nullptr)) > 0;) {
    take({channels[0], static_cast<size_t>(count)});
  }
  ov_clear(&file);
}

std::vector<float> DecodeSound(std::string_view entry) {
  std::vector<float> samples;
  samples.reserve(CountSamples(entry));
  DecodeSound(entry, [&](std::span<const float> chunk) { samples.insert(samples.end(), chunk.begin(), chunk.end()); });
  return samples;
}

}  // namespace lumo
