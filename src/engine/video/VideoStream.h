#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lumo {

struct Bitmap;

/// Decodes an MP4, WebM or Matroska file that is held in memory.
class VideoStream {
 public:
  /// None if the bytes are no video, or a larger or longer one than the game plays. Safe on any thread.
  static std::unique_ptr<VideoStream> Open(std::string bytes);
  ~VideoStream();

  int Width() const;
  int Height() const;
  double Seconds() const { return seconds; }

  /// The whole sound track, mono at `kSampleRate`; empty if there is none.
  std::vector<float> DecodeSound() const;

  /// Moves on to the picture that shows at `time`, or a bounded way towards it. Answers whether it has a new one.
  bool Advance(double time);

  /// Fills the bitmap with the picture that `Advance` has just reached.
  void CopyPicture(Bitmap& picture);

 private:
  class Track;

  explicit VideoStream(std::string bytes);

  std::string bytes;
  std::unique_ptr<Track> pictures;
  double seconds = 0;
  double askedTime = 0, shownTime = -1;
};

}  // namespace lumo
