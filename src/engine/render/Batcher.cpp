#include "engine/render/Batcher.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace lumo {
namespace {

/// A run of opaque quads that covers less than this share of the picture is not worth a call of its own to spare the
/// blending.
constexpr float kLeastUnblendedShare = 1.0F / 8;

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
}

Batcher::~Batcher() {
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

void Batcher::BeginWindow(const Rect& viewport, Pixel background) { Begin(viewport, background, true); }

bool Batcher::EndWindow(bool again) {
  picture.atlasChanges = atlas.Changes();
  if (!again && !drewPart && shownIsWhole && picture == shown) {
    picture.vertices.clear();
    picture.runs.clear();
    atlas.OnFlushed();
    return false;
  }
  shownIsWhole = !drewPart;
  if (shownIsWhole) shown = picture;
  Flush();
  return true;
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
  picture.viewport = viewport;
  picture.background = background;
  picture.vertices.clear();
  picture.runs.clear();
  inWindowPicture = inWindow;
  started = false;
  drewPart = false;
  clearStencil = false;
  stencil = Stencil::kIgnore;
  mask = 0;
  drawCalls = 0;
  coverage = tintedCoverage = 0;
  if (!inWindow) Start();
}

void Batcher::Start() {
  started = true;
  const Rect& viewport = picture.viewport;
  if (inWindowPicture) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (viewport.min != Vec2(0)) {
      glDisable(GL_SCISSOR_TEST);
      Clear({0, 0, 0, 255});
    }
  }
  const glm::ivec2 corner(viewport.min), size(viewport.Size());
  glViewport(corner.x, corner.y, size.x, size.y);
  glScissor(corner.x, corner.y, size.x, size.y);
  (viewport.min == Vec2(0) ? glDisable : glEnable)(GL_SCISSOR_TEST);
  Clear(picture.background);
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
}

void Batcher::MergeSmallUnblendedRuns() {
  std::vector<Run>& runs = picture.runs;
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
  if (!started) Start();
  drewPart = inWindowPicture;
  atlas.OnFlushed();
  if (picture.runs.empty()) return;
  MergeSmallUnblendedRuns();
  ProvideIndices(picture.vertices.size() / 4);
  atlas.Bind();
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(picture.vertices.size() * sizeof(Vertex)),
               picture.vertices.data(), GL_STREAM_DRAW);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const Run& run : picture.runs) {
    if (run.clearsStencil) glClear(GL_STENCIL_BUFFER_BIT);
    Apply(run);
    glDrawElements(GL_TRIANGLES, run.quads * 6, GL_UNSIGNED_INT, BufferOffset(sizeof(uint32_t) * 6 * run.firstQuad));
    ++drawCalls;
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  picture.vertices.clear();
  picture.runs.clear();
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
