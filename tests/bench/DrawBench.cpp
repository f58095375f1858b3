#include <GLES3/gl3.h>

#include <chrono>

#include "dev/Bench.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/PictureFormat.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Random.h"
#include "play/ScriptedEnvironment.h"

namespace lumo {
namespace {

constexpr glm::ivec2 kScreen{1280, 720};
constexpr float kUnitsPerPixel = kScreenViewHeight / kScreen.y;
constexpr Vec2 kView = Vec2(kScreen) * kUnitsPerPixel;
constexpr Vec2 kSpriteSize{64 * kUnitsPerPixel};
constexpr int kLayers = 2;
constexpr int kSprites = 2000;
constexpr int kWarmUpFrames = 5;
constexpr int kFrames = 150;

/// At the game's density, and with no plain, clear or opaque part for the engine to save work on.
Bitmap Pattern(Vec2 size) {
  const glm::ivec2 pixels(glm::ceil(size * kPixelsPerUnit));
  Bitmap bitmap(pixels.x, pixels.y);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      bitmap.At(x, y) = {static_cast<uint8_t>(x % 200), static_cast<uint8_t>(y % 200), 90, 200};
    }
  }
  return bitmap;
}

/// Where every sprite is in this frame; all stay wholly in view.
std::vector<Vec2> PlacesAt(int frame) {
  const Vec2 room = kView - kSpriteSize;
  RandomGenerator random;
  std::vector<Vec2> places(kSprites);
  for (Vec2& place : places) {
    for (const int axis : {0, 1}) {
      const float start = random.Range(0.0F, 2 * room[axis]);
      place[axis] = PingPong(start + static_cast<float>(frame) * 0.05F, room[axis]) - room[axis] / 2;
    }
  }
  return places;
}

/// The scene as the game would have it: baked sprites on objects, moved, stepped and drawn.
class EngineScene {
 public:
  explicit EngineScene(Engine& engine) : engine(engine) {
    const auto baked = [](Vec2 size) { return EncodePicture(Pattern(size), {size.x, size.y}); };
    Service<Assets>().Mount(Package::FromBytes(
        "bench",
        Package::Encode({{PictureEntry("layer"), baked(kView)}, {PictureEntry("thing"), baked(kSpriteSize)}})));
    Node& root = Node::Create("Bench");
    root.Add<Camera>();
    RandomGenerator random;
    for (int i = 0; i < kLayers + kSprites; ++i) {
      Node& node = Node::Create("Sprite", root);
      node.Add<SpriteRenderer>().sprite = Sprite(i < kLayers ? "layer" : "thing");
      if (i < kLayers) continue;
      node.SetLocalPosition({0, 0, -random.Value()});
      things.emplace_back(node);
    }
  }

  void Draw(const std::vector<Vec2>& places) {
    for (int i = 0; i < kSprites; ++i) things[i]->SetLocalPosition({places[i], things[i]->LocalPosition().z});
    engine.Step([] { Service<Graphics>().DrawUnseen(); });
  }

 private:
  Engine& engine;
  std::vector<Ref<Node>> things;
};

/// The same quads from one texture in one call, into the target that the engine last drew to.
class BareLoop {
 public:
  BareLoop() {
    const Bitmap layer = Pattern(kView);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, layer.width, layer.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 layer.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  ~BareLoop() {
    glDeleteTextures(1, &texture);
    glDeleteProgram(program);
  }

  void Draw(const std::vector<Vec2>& places) {
    vertices.clear();
    for (int i = 0; i < kLayers; ++i) AddQuad(Vec2(0), kView);
    for (const Vec2 place : places) AddQuad(place, kSpriteSize);
    glUseProgram(program);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, vertices.data());
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glFinish();
  }

 private:
  void AddQuad(Vec2 center, Vec2 size) {
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
      vertices.emplace_back((center + (corner - 0.5F) * size) * 2.0F / kView,
                            Vec2(corner.x, 1 - corner.y) * size / kView);
    }
  }

  GLuint program = LinkProgram(R"(#version 300 es
      layout(location = 0) in vec4 vertex;
      out vec2 uv;
      void main() { gl_Position = vec4(vertex.xy, 0.0, 1.0); uv = vertex.zw; })",
                               R"(#version 300 es
      precision highp float;
      uniform highp sampler2D picture;
      in vec2 uv;
      out vec4 result;
      void main() { result = texture(picture, uv); })");
  GLuint texture = 0;
  std::vector<Vec4> vertices;
};

template <class Scene>
double MillisecondsToDraw(Scene& scene, const std::vector<Vec2>& places) {
  const auto start = std::chrono::steady_clock::now();
  scene.Draw(places);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

void MeasureDrawing() {
  const TemporaryDir dataDir;
  Engine engine(play::ScriptedEnvironment(dataDir.Path()));
  Env().screenSize = kScreen;
  EngineScene scene(engine);
  scene.Draw(PlacesAt(0));
  BareLoop bare;
  // Frame by frame in turn, so that whatever else the machine does weighs on both alike.
  std::vector<double> sceneTimes, bareTimes;
  for (int frame = -kWarmUpFrames; frame < kFrames; ++frame) {
    const std::vector<Vec2> places = PlacesAt(frame);
    const double sceneTime = MillisecondsToDraw(scene, places);
    const double bareTime = MillisecondsToDraw(bare, places);
    if (frame < 0) continue;
    sceneTimes.push_back(sceneTime);
    bareTimes.push_back(bareTime);
  }
  fmt::print(stderr, "drawn by {}\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  dev::PrintFigure("draw_scene_ms", Median(sceneTimes), "ms");
  dev::PrintFigure("draw_raw_ms", Median(bareTimes), "ms");
  dev::PrintFigure("draw_vs_raw", Median(sceneTimes) / Median(bareTimes), "ratio");
}

const dev::Measurement kDrawing("draw_vs_raw", MeasureDrawing);

}  // namespace
}  // namespace lumo
