#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Bitmap.h"
#include "engine/system/Math.h"

namespace lumo {

/// A corner of a quad: a place in the target from -1 to 1, a place in the atlas from 0 to 1, and its brush.
struct Vertex {
  float x, y, u, v;
  Pixel tint, wash;
};

/// Queues quads and draws them with as few GL calls as their masks allow. A window's picture is drawn only when it
/// differs from the one shown, and then, where it can be told, only where it differs. Needs a current GL context.
class Batcher {
 public:
  enum class Stencil : uint8_t { kIgnore, kWrite, kInside, kOutside };

  Batcher();
  ~Batcher();
  Batcher(const Batcher&) = delete;
  Batcher& operator=(const Batcher&) = delete;

  /// Starts a picture in a rectangle of the window's pixels; the rest is black. Nothing is drawn before EndWindow.
  /// Where the window keeps what is drawn in it from picture to picture, the picture is drawn straight into it.
  void BeginWindow(const Rect& viewport, Pixel background, bool windowKeepsPicture);
  /// Draws the picture unless it is the one last drawn in the window and `again` is false. Answers whether it drew,
  /// that is whether the window has a new picture to present.
  bool EndWindow(bool again);
  /// Where the last picture drawn differs from the one before, in the window's pixels from the bottom left; empty
  /// when it was drawn whole.
  const std::vector<Rect>& Changed() const { return changed; }
  /// Starts a picture that is only to be read back.
  void BeginOffscreen(int width, int height, Pixel background);
  /// Draws what is queued.
  void Flush();
  /// Waits until all has been drawn.
  void Finish();
  Bitmap ReadBack();

  /// Forgets the mask; quads added under `kWrite` make up the next one.
  void NewMask();
  void SetStencil(Stencil mode) { stencil = mode; }
  void Add(const std::array<Vertex, 4>& quad, bool opaque);

  Atlas& Tiles() { return atlas; }
  /// Since the picture was begun.
  int DrawCalls() const { return drawCalls; }
  /// Of the picture's area, counted once for each quad that covers it, how much is tinted.
  double TintedShare() const { return coverage > 0 ? tintedCoverage / coverage : 0; }

 private:
  struct State {
    Stencil stencil;
    uint8_t mask;
    bool blended;

    bool operator==(const State&) const = default;
  };
  struct Run {
    State state;
    int firstQuad, quads;
    bool clearsStencil = false;  // before its first quad
    bool tinted = false;         // some quad is tinted; the others need only their texels
    bool washed = false;         // and some washed
    float pixels = 0;            // the share of the target that its quads cover

    bool operator==(const Run&) const = default;
  };
  /// What a picture is made of.
  struct Picture {
    Rect viewport;
    Pixel background{};
    std::vector<Vertex> vertices;
    std::vector<Run> runs;
    uint64_t atlasChanges = 0;
    bool operator==(const Picture&) const;
  };

  void Begin(const Rect& viewport, Pixel background, bool inWindow);
  void Start();
  /// For a rectangle of the picture's pixels.
  void Scissor(const Rect& rect) const;
  bool HasShapeOfShown() const;
  /// Draws the quads that have moved by less than a fraction of a pixel where they are shown.
  void HoldBackTinyMotion();
  /// Draws where they are those held back that lie in what is drawn again.
  void DrawHeldBackWhereDrawnAnyway();
  /// The parts of the canvas that the picture changes, in its pixels; none when it is to be drawn whole.
  std::vector<Rect> Damage() const;
  static void AddDamage(std::vector<Rect>& rects, Rect rect);
  void Apply(const Run& run);
  /// Draws the queued quads that are not drawn yet, and keeps them.
  void DrawQueued();
  /// Forgets the queued quads.
  void Forget();
  /// Draws the first part of a picture that will be drawn whole, and lets the driver start on it.
  void HandOverFirstPart();
  static void MergeSmallUnblendedRuns(std::vector<Run>& runs);
  void ProvideIndices(size_t quads);

  Atlas atlas;
  Picture picture;           // being queued
  Picture shown;             // last drawn in the window
  std::vector<Rect> damage;  // the parts being drawn again; none for all
  std::vector<Rect> changed;
  struct HeldBack {
    size_t first;                    // vertex
    std::array<Vertex, 4> vertices;  // where it is
  };
  std::vector<HeldBack> heldBack;
  glm::ivec2 scissorCorner{0};  // of the picture in what it is drawn in
  bool windowKeeps = false;
  bool inWindowPicture = false;
  bool started = false;     // the picture's viewport is set and it is cleared
  bool drewPart = false;    // of the window's picture before it was ended, and forgotten
  bool handedOver = false;  // its first part was drawn, and is kept
  int drawnQuads = 0;       // of those queued
  bool shownIsWhole = false;
  bool clearStencil = false;
  Stencil stencil = Stencil::kIgnore;
  uint8_t mask = 0;
  int drawCalls = 0;
  double coverage = 0, tintedCoverage = 0;
  size_t indexedQuads = 0;
  int offscreenWidth = 0, offscreenHeight = 0;
  unsigned spriteProgram = 0, tintProgram = 0, plainProgram = 0, maskProgram = 0, vertexArray = 0, vertexBuffer = 0,
           indexBuffer = 0;
  unsigned framebuffer = 0, colorBuffer = 0, stencilBuffer = 0;
  /// Where the window's pictures are drawn, and kept, before they are copied to the window.
  unsigned canvas = 0, canvasColor = 0, canvasStencil = 0;
  glm::ivec2 canvasSize{0};
  bool keptIsShown = false;  // the canvas holds the picture shown, or the window where it keeps its picture
  bool lastWasWhole = false;
  bool widelyChanged = false;     // the last picture, from the one before
  bool straightToWindow = false;  // the picture being drawn
};

/// Compiles and links two GLSL sources; throws if the driver refuses them.
unsigned LinkProgram(const char* vertexSource, const char* fragmentSource);

}  // namespace lumo
