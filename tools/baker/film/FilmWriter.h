#pragma once

#include <memory>
#include <span>
#include <string>

namespace lumo {
struct Bitmap;
}

namespace lumo::baker {

/// Encodes pictures and mono sound as H.264 and AAC in an MP4 file. Throws if FFmpeg cannot.
class FilmWriter {
 public:
  static constexpr int kPicturesPerSecond = 30;

  /// Both sides must be even.
  FilmWriter(int width, int height);
  ~FilmWriter();

  void AddPicture(const Bitmap& picture);

  /// Adds the whole sound track, at `kSampleRate`, and returns the file.
  std::string Finish(std::span<const float> samples);

 private:
  struct State;

  std::unique_ptr<State> state;
};

}  // namespace lumo::baker
