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
#include "play/Game.h"
#include "play/ScriptedEnvironment.h"
#include "play/Town.h"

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

/// A tint for some of the things, the same in both scenes.
Pixel TintOf(int thing, double tintedShare) {
  RandomGenerator random(static_cast<uint64_t>(thing) + 1);
  return random.Value() < tintedShare ? Pixel{230, 200, 170, 255} : Pixel{255, 255, 255, 255};
}

/// The scene as the game would have it: baked sprites on objects, moved, stepped and drawn.
class EngineScene {
 public:
  EngineScene(Engine& engine, double tintedShare) : engine(engine) {
    const auto baked = [](Vec2 size) { return EncodePicture(Pattern(size), {size.x, size.y}); };
    Service<Assets>().Mount(Package::FromBytes(
        "bench",
        Package::Encode({{PictureEntry("layer"), baked(kView)}, {PictureEntry("thing"), baked(kSpriteSize)}})));
    Node& root = Node::Create("Bench");
    root.Add<Camera>();
    RandomGenerator random;
    for (int i = 0; i < kLayers + kSprites; ++i) {
      Node& node = Node::Create("Sprite", root);
      auto& renderer = node.Add<SpriteRenderer>();
      renderer.sprite = Sprite(i < kLayers ? "layer" : "thing");
      if (i < kLayers) continue;
      const Pixel tint = TintOf(i - kLayers, tintedShare);
      renderer.color = Color::FromBytes(tint.r, tint.g, tint.b, tint.a);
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
  explicit BareLoop(double tintedShare) {
    for (int i = 0; i < kSprites; ++i) tints.push_back(TintOf(i, tintedShare));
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
    for (int i = 0; i < kLayers; ++i) AddQuad(Vec2(0), kView, {255, 255, 255, 255});
    for (int i = 0; i < kSprites; ++i) AddQuad(places[i], kSpriteSize, tints[i]);
    glUseProgram(program);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Corner), &vertices.data()->place);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner), &vertices.data()->tint);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glFinish();
  }

 private:
  struct Corner {
    Vec4 place;
    Pixel tint;
  };

  void AddQuad(Vec2 center, Vec2 size, Pixel tint) {
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
      vertices.push_back(
          {Vec4((center + (corner - 0.5F) * size) * 2.0F / kView, Vec2(corner.x, 1 - corner.y) * size / kView), tint});
    }
  }

  GLuint program = LinkProgram(R"(#version 300 es
      layout(location = 0) in vec4 vertex;
      layout(location = 1) in vec4 cornerTint;
      out vec2 uv;
      flat out vec4 tint;
      void main() { gl_Position = vec4(vertex.xy, 0.0, 1.0); uv = vertex.zw; tint = cornerTint; })",
                               R"(#version 300 es
      precision highp float;
      uniform highp sampler2D picture;
      in vec2 uv;
      flat in vec4 tint;
      out vec4 result;
      void main() { result = texture(picture, uv) * tint; })");
  GLuint texture = 0;
  std::vector<Pixel> tints;
  std::vector<Corner> vertices;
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

/// Of the quads that the shipped rooms draw as they open, how many are tinted.
double TintedShareOfTheRooms() {
  const TemporaryDir dataDir;
  play::Game game(play::ScriptedEnvironment(dataDir.Path()));
  double tinted = 0;
  const std::vector<std::string> rooms = play::AllRooms();
  for (const std::string& room : rooms) {
    game.Open(room);
    Service<Graphics>().DrawUnseen();
    tinted += Service<Graphics>().TintedShare();
    fmt::print(stderr, "{} {:.2f}\n", room, Service<Graphics>().TintedShare());
  }
  return rooms.empty() ? 0 : tinted / static_cast<double>(rooms.size());
}

void MeasureDrawing() {
  const double tintedShare = TintedShareOfTheRooms();
  fmt::print(stderr, "{:.0f} % of the things tinted, as in the shipped rooms\n", tintedShare * 100);
  const TemporaryDir dataDir;
  Engine engine(play::ScriptedEnvironment(dataDir.Path()));
  Env().screenSize = kScreen;
  EngineScene scene(engine, tintedShare);
  scene.Draw(PlacesAt(0));
  BareLoop bare(tintedShare);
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
