#include "engine/render/Batcher.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace lumo {
namespace {

constexpr int kMaxQuads = 16384;  // what 16-bit indices can reach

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

// The same for quads that are neither tinted nor washed. With a software renderer, shading the pixels is nearly all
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

std::vector<uint16_t> QuadIndices() {
  std::vector<uint16_t> indices;
  indices.reserve(size_t{kMaxQuads} * 6);
  for (int quad = 0; quad < kMaxQuads; ++quad) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint16_t>(quad * 4 + corner));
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

bool IsPlain(const std::array<Vertex, 4>& quad) {
  constexpr Pixel kWhite{255, 255, 255, 255};
  constexpr Pixel kNoWash{0, 0, 0, 0};
  return std::ranges::all_of(quad,
                             [&](const Vertex& vertex) { return vertex.tint == kWhite && vertex.wash == kNoWash; });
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

  const std::vector<uint16_t> indices = QuadIndices();
  glGenBuffers(1, &indexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * 2, indices.data(), GL_STATIC_DRAW);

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
  glDeleteProgram(spriteProgram);
}

void Batcher::BeginWindow(const Rect& viewport, Pixel background) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (viewport.min != Vec2(0)) {
    glDisable(GL_SCISSOR_TEST);
    Clear({0, 0, 0, 255});
  }
  Begin(viewport, background);
}

void Batcher::BeginOffscreen(int width, int height, Pixel background) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  if (width != offscreenWidth || height != offscreenHeight) {
    Allocate(colorBuffer, GL_RGBA8, GL_COLOR_ATTACHMENT0, width, height);
    Allocate(stencilBuffer, GL_STENCIL_INDEX8, GL_STENCIL_ATTACHMENT, width, height);
    offscreenWidth = width;
    offscreenHeight = height;
  }
  Begin({Vec2(0), Vec2(width, height)}, background);
}

void Batcher::Begin(const Rect& viewport, Pixel background) {
  vertices.clear();
  runs.clear();
  stencil = Stencil::kIgnore;
  mask = 0;
  allOpaque = true;
  drawCalls = 0;
  const glm::ivec2 corner(viewport.min), size(viewport.Size());
  glViewport(corner.x, corner.y, size.x, size.y);
  glScissor(corner.x, corner.y, size.x, size.y);
  (viewport.min == Vec2(0) ? glDisable : glEnable)(GL_SCISSOR_TEST);
  Clear(background);
}

void Batcher::NewMask() {
  // Each mask writes a number of its own, so the stencil is cleared only when the numbers start over.
  if (mask == UINT8_MAX) {
    Flush();
    mask = 0;
  }
  if (mask++ == 0) glClear(GL_STENCIL_BUFFER_BIT);
}

void Batcher::Add(const std::array<Vertex, 4>& quad, bool opaque) {
  if (vertices.size() == size_t{kMaxQuads} * 4) Flush();
  // Only the backdrop is worth a call of its own to save the blending.
  allOpaque &= opaque && stencil == Stencil::kIgnore;
  const State state{stencil, stencil == Stencil::kIgnore ? uint8_t{0} : mask, !allOpaque};
  if (runs.empty() || runs.back().state != state) runs.push_back({state, static_cast<int>(vertices.size() / 4), 0});
  ++runs.back().quads;
  runs.back().tinted |= !IsPlain(quad);
  vertices.insert(vertices.end(), quad.begin(), quad.end());
}

void Batcher::Flush() {
  atlas.OnFlushed();
  if (runs.empty()) return;
  atlas.Bind();
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STREAM_DRAW);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const Run& run : runs) {
    Apply(run);
    glDrawElements(GL_TRIANGLES, run.quads * 6, GL_UNSIGNED_SHORT, BufferOffset(sizeof(uint16_t) * 6 * run.firstQuad));
    ++drawCalls;
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  vertices.clear();
  runs.clear();
}

void Batcher::Finish() {
  Flush();
  glFinish();
}

void Batcher::Apply(const Run& run) {
  const State& state = run.state;
  const bool writing = state.stencil == Stencil::kWrite;
  if (writing && !maskProgram) maskProgram = LinkProgram(kVertexShader, kMaskShader);
  glUseProgram(writing ? maskProgram : run.tinted ? spriteProgram : plainProgram);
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
