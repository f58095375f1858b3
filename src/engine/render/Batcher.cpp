#include "engine/render/Batcher.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <ranges>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

namespace lumo {
namespace {

/// A run of opaque quads that covers less than this share of the picture is not worth a call of its own to spare the
/// blending.
constexpr float kLeastUnblendedShare = 1.0F / 8;

/// Pixels round a changed quad that are drawn again, for the filtering and the rounding.
constexpr float kDamageMargin = 2;
/// A quad whose corners have all moved less than this many pixels since it was drawn is drawn where it was, until its
/// motion adds up: a crowd that breathes moves most of its quads a twentieth of a pixel a frame, which shows nothing
/// worth drawing the picture again for.
constexpr float kLeastMotion = 0.25F;
/// Beyond these, the whole picture is drawn again.
constexpr size_t kMostDamageRects = 4;
constexpr float kMostDamage = 0.7F;
/// The first quads of a picture that is to be drawn whole, the backdrop in every room, are handed over to be drawn
/// while the rest is queued. Handing over more often costs a software renderer more than it gains.
constexpr size_t kFirstPart = 256;

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 placeAndUv;
layout(location = 1) in vec4 cornerTint;
layout(location = 2) in vec3 cornerWash;
out vec2 uv;
flat out vec4 tint;
flat out vec3 wash;
void main() {
  gl_Position = vec4(placeAndUv.xy, 0.0, 1.0);
  uv = placeAndUv.zw;
  tint = cornerTint;
  wash = cornerWash;
})";

constexpr const char* kSpriteShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D atlas;
in vec2 uv;
flat in vec4 tint;
flat in vec3 wash;
out vec4 result;
void main() {
  vec4 texel = texture(atlas, uv);
  result = texel * tint + vec4(wash * texel.a, 0.0);
})";

// The same for quads that are tinted but not washed.
constexpr const char* kTintShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D atlas;
in vec2 uv;
flat in vec4 tint;
out vec4 result;
void main() {
  result = texture(atlas, uv) * tint;
})";

// And for quads that are neither tinted nor washed. With a software renderer, shading the pixels is nearly all
// of a frame's cost.
constexpr const char* kPlainShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D atlas;
in vec2 uv;
out vec4 result;
void main() {
  result = texture(atlas, uv);
})";

constexpr const char* kMaskShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D atlas;
in vec2 uv;
flat in vec4 tint;
out vec4 result;
void main() {
  result = texture(atlas, uv) * tint;
  if (result.a < 0.5) discard;
})";

void Attach(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

std::vector<uint32_t> QuadIndices(size_t quads) {
  std::vector<uint32_t> indices;
  indices.reserve(quads * 6);
  for (size_t quad = 0; quad < quads; ++quad) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint32_t>(quad * 4 + corner));
  }
  return indices;
}

const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL takes offsets as pointers
}

void Clear(Pixel pixel) {
  const Color color = Color::FromBytes(pixel.r, pixel.g, pixel.b, pixel.a);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Allocate(GLuint renderbuffer, GLenum format, GLenum attachment, int width, int height) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

bool IsTinted(const std::array<Vertex, 4>& quad) {
  constexpr Pixel kWhite{255, 255, 255, 255};
  return std::ranges::any_of(quad, [&](const Vertex& vertex) { return vertex.tint != kWhite; });
}

bool IsWashed(const std::array<Vertex, 4>& quad) {
  constexpr Pixel kNoWash{0, 0, 0, 0};
  return std::ranges::any_of(quad, [&](const Vertex& vertex) { return vertex.wash != kNoWash; });
}

/// In shares of the target's area.
float AreaOf(const std::array<Vertex, 4>& quad) {
  float twice = 0;
  for (size_t i = 0; i < quad.size(); ++i) {
    const Vertex& from = quad[i];
    const Vertex& to = quad[(i + 1) % quad.size()];
    twice += from.x * to.y - to.x * from.y;
  }
  return std::abs(twice) / 8;  // the target spans 2 by 2
}

/// In pixels of a target of that size, with the margin that a changed quad is drawn again with.
Rect PixelBounds(const Vertex* quad, Vec2 size) {
  Rect rect{Vec2(quad->x, quad->y), Vec2(quad->x, quad->y)};
  for (int corner = 1; corner < 4; ++corner)
    rect = rect.Union({{quad[corner].x, quad[corner].y}, {quad[corner].x, quad[corner].y}});
  return {(rect.min + 1.0F) / 2.0F * size - kDamageMargin, (rect.max + 1.0F) / 2.0F * size + kDamageMargin};
}

}  // namespace

unsigned LinkProgram(const char* vertexSource, const char* fragmentSource) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, vertexSource);
  Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 256> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("the graphics driver refused a shader: ") + log.data());
  }
  return program;
}

Batcher::Batcher()
    : atlas([this] { Flush(); }),
      spriteProgram(LinkProgram(kVertexShader, kSpriteShader)),
      tintProgram(LinkProgram(kVertexShader, kTintShader)),
      plainProgram(LinkProgram(kVertexShader, kPlainShader)) {
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), BufferOffset(offsetof(Vertex, tint)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), BufferOffset(offsetof(Vertex, wash)));

  glGenBuffers(1, &indexBuffer);
  ProvideIndices(4096);

  glGenFramebuffers(1, &framebuffer);
  glGenRenderbuffers(1, &colorBuffer);
  glGenRenderbuffers(1, &stencilBuffer);
  glGenFramebuffers(1, &canvas);
  glGenRenderbuffers(1, &canvasColor);
  glGenRenderbuffers(1, &canvasStencil);
}

Batcher::~Batcher() {
  glDeleteRenderbuffers(1, &canvasStencil);
  glDeleteRenderbuffers(1, &canvasColor);
  glDeleteFramebuffers(1, &canvas);
  glDeleteRenderbuffers(1, &stencilBuffer);
  glDeleteRenderbuffers(1, &colorBuffer);
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteBuffers(1, &indexBuffer);
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteProgram(maskProgram);
  glDeleteProgram(plainProgram);
  glDeleteProgram(tintProgram);
  glDeleteProgram(spriteProgram);
}

bool Batcher::Picture::operator==(const Picture& other) const {
  return viewport.min == other.viewport.min && viewport.max == other.viewport.max && background == other.background &&
         atlasChanges == other.atlasChanges && runs == other.runs && vertices.size() == other.vertices.size() &&
         std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(Vertex)) == 0;
}

void Batcher::BeginWindow(const Rect& viewport, Pixel background, bool windowKeepsPicture) {
  windowKeeps = windowKeepsPicture;
  Begin(viewport, background, true);
}

bool Batcher::EndWindow(bool again) {
  picture.atlasChanges = atlas.Changes();
  heldBack.clear();
  const bool compared = !again && !drewPart && shownIsWhole;
  if (compared && !handedOver) {
    HoldBackTinyMotion();
    if (picture == shown) {
      picture.vertices.clear();
      picture.runs.clear();
      atlas.OnFlushed();
      widelyChanged = false;
      return false;
    }
  }
  if (!drewPart) {
    const std::vector<Rect> parts = compared && !handedOver ? Damage() : std::vector<Rect>{};
    // A picture that changed all over is likely to be followed by another.
    widelyChanged = compared && (handedOver ? Damage().empty() : parts.empty());
    if (!handedOver) {
      // While every picture is drawn whole, it goes straight to the window, and the canvas is not worth its copying.
      straightToWindow = !windowKeeps && parts.empty() && lastWasWhole;
      damage = keptIsShown ? parts : std::vector<Rect>{};
    }
    lastWasWhole = parts.empty();
    DrawHeldBackWhereDrawnAnyway();
  }
  shownIsWhole = !drewPart;
  DrawQueued();
  const Rect viewport = picture.viewport;
  if (shownIsWhole) std::swap(shown, picture);  // and the last one's vertices are queued into next
  Forget();
  changed.clear();
  for (const Rect& rect : damage) changed.push_back({rect.min + viewport.min, rect.max + viewport.min});
  damage.clear();
  keptIsShown = shownIsWhole && !straightToWindow;
  if (!straightToWindow && !windowKeeps) {
    // The canvas keeps the picture from frame to frame; the window's buffers need not.
    const glm::ivec2 corner(viewport.min), size(viewport.Size());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    if (corner != glm::ivec2(0)) Clear({0, 0, 0, 255});
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  straightToWindow = false;
  return true;
}

bool Batcher::HasShapeOfShown() const {
  return picture.viewport == shown.viewport && picture.background == shown.background &&
         picture.atlasChanges == shown.atlasChanges && picture.vertices.size() == shown.vertices.size() &&
         std::ranges::equal(picture.runs, shown.runs, [](const Run& run, const Run& other) {
           return run.state == other.state && run.firstQuad == other.firstQuad && run.quads == other.quads &&
                  run.clearsStencil == other.clearsStencil;
         });
}

void Batcher::HoldBackTinyMotion() {
  if (!HasShapeOfShown()) return;
  // In pixels of the target for a step of 1 in its coordinates, which span 2.
  const Vec2 pixelsPerStep = picture.viewport.Size() / 2.0F;
  for (size_t first = 0; first < picture.vertices.size(); first += 4) {
    Vertex* now = &picture.vertices[first];
    const Vertex* then = &shown.vertices[first];
    const bool onlyMoved = std::ranges::all_of(std::views::iota(0, 4), [&](int corner) {
      const Vertex& a = now[corner];
      const Vertex& b = then[corner];
      return a.u == b.u && a.v == b.v && a.tint == b.tint && a.wash == b.wash &&
             std::abs(a.x - b.x) * pixelsPerStep.x < kLeastMotion &&
             std::abs(a.y - b.y) * pixelsPerStep.y < kLeastMotion;
    });
    // Bit for bit, as the damage is told. NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    if (!onlyMoved || std::memcmp(now, then, 4 * sizeof(Vertex)) == 0) continue;
    HeldBack& held = heldBack.emplace_back();
    held.first = first;
    std::copy_n(now, 4, held.vertices.begin());
    std::copy_n(then, 4, now);
  }
}

void Batcher::DrawHeldBackWhereDrawnAnyway() {
  // Where a quad, where it was and where it is, lies wholly in what is drawn again, it may as well be drawn where it
  // is, and its motion starts adding up afresh: so a crowd's quads come to be drawn together, in fewer frames.
  const Vec2 size = picture.viewport.Size();
  for (const HeldBack& held : heldBack) {
    Vertex* now = &picture.vertices[held.first];
    const Rect both = PixelBounds(now, size).Union(PixelBounds(held.vertices.data(), size));
    const bool covered = damage.empty() || std::ranges::any_of(damage, [&](const Rect& part) {
                           return glm::all(glm::greaterThanEqual(both.min, part.min)) &&
                                  glm::all(glm::lessThanEqual(both.max, part.max));
                         });
    if (covered) std::copy(held.vertices.begin(), held.vertices.end(), now);
  }
  heldBack.clear();
}

std::vector<Rect> Batcher::Damage() const {
  // Where the same quads are drawn in the same order, only the pixels of those that changed, where they were and where
  // they are, can differ from the canvas.
  if (!HasShapeOfShown()) return {};
  const Vec2 size = picture.viewport.Size();
  std::vector<Rect> rects;
  for (size_t first = 0; first < picture.vertices.size(); first += 4) {
    const Vertex* now = &picture.vertices[first];
    const Vertex* then = &shown.vertices[first];
    // Bit for bit: a quad that differs only in the sign of a zero is drawn again, which costs a little and shows the
    // same. NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    if (std::memcmp(now, then, 4 * sizeof(Vertex)) == 0) continue;
    for (const Rect& rect : {PixelBounds(now, size), PixelBounds(then, size)}) AddDamage(rects, rect);
  }
  float area = 0;
  for (Rect& rect : rects) {
    rect = {glm::clamp(glm::floor(rect.min), Vec2(0), size), glm::clamp(glm::ceil(rect.max), Vec2(0), size)};
    area += rect.Width() * rect.Height();
  }
  if (area > kMostDamage * size.x * size.y) return {};
  std::erase_if(rects, [](const Rect& rect) { return rect.Width() <= 0 || rect.Height() <= 0; });
  if (rects.empty()) rects.push_back({Vec2(0), Vec2(1)});  // what changed lies out of sight
  return rects;
}

void Batcher::AddDamage(std::vector<Rect>& rects, Rect rect) {
  // Overlapping rectangles become one, and so do the two that grow least by it while there are too many.
  for (auto overlapping = rects.begin(); overlapping != rects.end();) {
    if (!overlapping->Overlaps(rect)) {
      ++overlapping;
      continue;
    }
    rect = rect.Union(*overlapping);
    rects.erase(overlapping);
    overlapping = rects.begin();
  }
  rects.push_back(rect);
  if (rects.size() <= kMostDamageRects) return;
  const auto area = [](const Rect& r) { return r.Width() * r.Height(); };
  size_t best = 0, other = 1;
  float least = INFINITY;
  for (size_t i = 0; i < rects.size(); ++i) {
    for (size_t j = i + 1; j < rects.size(); ++j) {
      const float growth = area(rects[i].Union(rects[j])) - area(rects[i]) - area(rects[j]);
      if (growth < least) std::tie(least, best, other) = std::tuple(growth, i, j);
    }
  }
  const Rect joined = rects[best].Union(rects[other]);
  rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(other));
  rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(best));
  AddDamage(rects, joined);
}

void Batcher::BeginOffscreen(int width, int height, Pixel background) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  if (width != offscreenWidth || height != offscreenHeight) {
    Allocate(colorBuffer, GL_RGBA8, GL_COLOR_ATTACHMENT0, width, height);
    Allocate(stencilBuffer, GL_STENCIL_INDEX8, GL_STENCIL_ATTACHMENT, width, height);
    offscreenWidth = width;
    offscreenHeight = height;
  }
  Begin({Vec2(0), Vec2(width, height)}, background, false);
}

void Batcher::Begin(const Rect& viewport, Pixel background, bool inWindow) {
  atlas.OnPictureStarted();
  picture.viewport = viewport;
  picture.background = background;
  picture.vertices.clear();
  picture.runs.clear();
  inWindowPicture = inWindow;
  started = false;
  drewPart = false;
  handedOver = false;
  clearStencil = false;
  stencil = Stencil::kIgnore;
  mask = 0;
  drawCalls = 0;
  coverage = tintedCoverage = 0;
  if (!inWindow) Start();
}

void Batcher::Start() {
  started = true;
  const glm::ivec2 corner(picture.viewport.min), size(picture.viewport.Size());
  scissorCorner = glm::ivec2(0);
  if (straightToWindow || (inWindowPicture && windowKeeps)) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (damage.empty() && corner != glm::ivec2(0)) {
      glDisable(GL_SCISSOR_TEST);
      Clear({0, 0, 0, 255});
    }
    scissorCorner = corner;
  } else if (inWindowPicture) {
    glBindFramebuffer(GL_FRAMEBUFFER, canvas);
    if (size != canvasSize) {
      Allocate(canvasColor, GL_RGBA8, GL_COLOR_ATTACHMENT0, size.x, size.y);
      Allocate(canvasStencil, GL_STENCIL_INDEX8, GL_STENCIL_ATTACHMENT, size.x, size.y);
      canvasSize = size;
      damage.clear();
    }
  }
  glViewport(scissorCorner.x, scissorCorner.y, size.x, size.y);
  if (damage.empty()) {
    // The viewport does not bound what is cleared.
    Scissor({Vec2(0), Vec2(size)});
    (scissorCorner == glm::ivec2(0) ? glDisable : glEnable)(GL_SCISSOR_TEST);
    Clear(picture.background);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  for (const Rect& rect : damage) {
    Scissor(rect);
    Clear(picture.background);
  }
}

void Batcher::Scissor(const Rect& rect) const {
  const glm::ivec2 corner = glm::ivec2(rect.min) + scissorCorner, size(rect.Size());
  glScissor(corner.x, corner.y, size.x, size.y);
}

void Batcher::NewMask() {
  // Each mask writes a number of its own, so the stencil is cleared only when the numbers start over.
  if (mask == UINT8_MAX) mask = 0;
  if (mask++ == 0) clearStencil = true;
}

void Batcher::Add(const std::array<Vertex, 4>& quad, bool opaque) {
  const State state{stencil, stencil == Stencil::kIgnore ? uint8_t{0} : mask, !opaque || stencil != Stencil::kIgnore};
  std::vector<Run>& runs = picture.runs;
  if (runs.empty() || runs.back().state != state || clearStencil) {
    runs.push_back({state, static_cast<int>(picture.vertices.size() / 4), 0, std::exchange(clearStencil, false)});
  }
  Run& run = runs.back();
  ++run.quads;
  const bool tinted = IsTinted(quad);
  const float area = AreaOf(quad);
  run.tinted |= tinted;
  run.washed |= IsWashed(quad);
  run.pixels += area;
  coverage += area;
  tintedCoverage += tinted ? area : 0;
  picture.vertices.insert(picture.vertices.end(), quad.begin(), quad.end());
  if (picture.vertices.size() == 4 * kFirstPart && !handedOver && (!inWindowPicture || (widelyChanged && !drewPart))) {
    HandOverFirstPart();
  }
}

void Batcher::HandOverFirstPart() {
  handedOver = true;
  // A window's picture is drawn whole, where a picture that is drawn whole goes.
  if (inWindowPicture) straightToWindow = !windowKeeps && lastWasWhole;
  // The atlas is not told that these quads are drawn: their tiles stay as if still queued. Told, it grew by two rows
  // in one room of a tour, 45 MB at once with the old texture beside it.
  DrawQueued();
  glFlush();
}

void Batcher::MergeSmallUnblendedRuns(std::vector<Run>& runs) {
  for (Run& run : runs) run.state.blended |= run.pixels < kLeastUnblendedShare;
  std::vector<Run> merged;
  for (const Run& run : runs) {
    if (merged.empty() || merged.back().state != run.state || run.clearsStencil) {
      merged.push_back(run);
      continue;
    }
    Run& last = merged.back();
    last.quads += run.quads;
    last.tinted |= run.tinted;
    last.washed |= run.washed;
  }
  runs = std::move(merged);
}

void Batcher::ProvideIndices(size_t quads) {
  if (quads <= indexedQuads) return;
  indexedQuads = std::max(quads, indexedQuads * 2);
  const std::vector<uint32_t> indices = QuadIndices(indexedQuads);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STATIC_DRAW);
}

void Batcher::Flush() {
  DrawQueued();
  Forget();
}

void Batcher::DrawQueued() {
  if (!started) Start();
  const int queued = static_cast<int>(picture.vertices.size() / 4);
  if (queued == drawnQuads) return;
  // What is left of the picture's runs, from its first quad not drawn yet.
  std::vector<Run> runs;
  for (const Run& run : picture.runs) {
    if (run.firstQuad + run.quads <= drawnQuads) continue;
    Run& rest = runs.emplace_back(run);
    if (run.firstQuad >= drawnQuads) continue;
    rest.firstQuad = drawnQuads;
    rest.quads -= drawnQuads - run.firstQuad;
    rest.clearsStencil = false;
  }
  MergeSmallUnblendedRuns(runs);
  ProvideIndices(static_cast<size_t>(queued - drawnQuads));
  atlas.Bind();
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>((queued - drawnQuads) * 4 * sizeof(Vertex)),
               &picture.vertices[static_cast<size_t>(drawnQuads) * 4], GL_STREAM_DRAW);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Once for each damaged part, or once for the whole.
  for (size_t part = 0; part < std::max<size_t>(damage.size(), 1); ++part) {
    if (!damage.empty()) Scissor(damage[part]);
    for (const Run& run : runs) {
      if (run.clearsStencil) glClear(GL_STENCIL_BUFFER_BIT);
      Apply(run);
      glDrawElements(GL_TRIANGLES, run.quads * 6, GL_UNSIGNED_INT,
                     BufferOffset(sizeof(uint32_t) * 6 * static_cast<size_t>(run.firstQuad - drawnQuads)));
      ++drawCalls;
    }
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  drawnQuads = queued;
}

void Batcher::Forget() {
  atlas.OnFlushed();
  drewPart = inWindowPicture;
  picture.vertices.clear();
  picture.runs.clear();
  drawnQuads = 0;
}

void Batcher::Finish() {
  Flush();
  glFinish();
}

void Batcher::Apply(const Run& run) {
  const State& state = run.state;
  const bool writing = state.stencil == Stencil::kWrite;
  if (writing && !maskProgram) maskProgram = LinkProgram(kVertexShader, kMaskShader);
  glUseProgram(writing ? maskProgram : run.washed ? spriteProgram : run.tinted ? tintProgram : plainProgram);
  glColorMask(!writing, !writing, !writing, !writing);
  (state.blended ? glEnable : glDisable)(GL_BLEND);
  (state.stencil == Stencil::kIgnore ? glDisable : glEnable)(GL_STENCIL_TEST);
  glStencilFunc(writing ? GL_ALWAYS : state.stencil == Stencil::kInside ? GL_EQUAL : GL_NOTEQUAL, state.mask, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, writing ? GL_REPLACE : GL_KEEP);
}

Bitmap Batcher::ReadBack() {
  Flush();
  Bitmap bitmap(offscreenWidth, offscreenHeight);
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  for (int top = 0, bottom = bitmap.height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(&bitmap.At(0, top), &bitmap.At(0, top) + bitmap.width, &bitmap.At(0, bottom));
  }
  return bitmap;
}

}  // namespace lumo
