#pragma once

#include <string>
#include <vector>

#include "baker/film/FilmWriter.h"
#include "engine/audio/SoundFormat.h"
#include "engine/render/Bitmap.h"

namespace lumo {

/// An MP4 file of one second with a buzz: red for the first half, then blue.
inline std::string TestVideo(int width = 64, int height = 36) {
  baker::FilmWriter writer(width, height);
  for (int i = 0; i < 30; ++i)
    writer.AddPicture(Bitmap(width, height, i < 15 ? Pixel{255, 0, 0, 255} : Pixel{0, 0, 255, 255}));
  std::vector<float> buzz(kSampleRate);
  for (size_t i = 0; i < buzz.size(); ++i) buzz[i] = i % 32 < 16 ? 0.3F : -0.3F;
  return writer.Finish(buzz);
}

}  // namespace lumo
