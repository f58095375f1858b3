/*
 * Builds small scenes, has them rendered and compares single pixels or whole pictures with what is
 * expected. The Drawing fixture supplies a camera over a black view and helpers that put sprites
 * and masks into it; its At renders the screen and reads one point given in world units.
 * WindowDrawing adds an offscreen window and compares frames redrawn in parts with the same frames
 * drawn whole. Other tests work directly on the atlas, the batcher and the tile painter, and first
 * capture the screen so that a GL context exists.
 */
#include <GLES3/gl3.h>

#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Atlas.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureFormat.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TilePainter.h"
#include "engine/render/TiledImage.h"
#include "engine/scene/Define.h"
#include "engine/system/Window.h"
#include "support/EngineTest.h"

namespace lumo {

// GoogleTest finds this through the namespace of its argument, so it has to stay outside the
// unnamed namespace below.
void PrintTo(const Color& color, std::ostream* out) {
  *out << fmt::format("({:.2}, {:.2}, {:.2}, {:.2})", color.r, color.g, color.b, color.a);
}

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kYellow{1, 1, 0};

// Compares the worst of the four channels, alpha included. The margin of 0.03 is a little over 7
// steps of 255, enough for rounding in blending.
MATCHER_P(Is, wanted, "") {
  const Color off = arg - wanted;
  return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.03F;
}

class Scoped : public DrawModifier {
  LUMO_COMPONENT(Scoped, DrawModifier)

 public:
  // Replaces the whole scope, so nothing set further up the tree is kept.
  void Modify(DrawScope& scope) const override { scope = wanted; }

  DrawScope wanted;
};
LUMO_DEFINE(Scoped);

/// A black view from -8 to 8 both ways, at 16 pixels a unit.
class Drawing : public EngineTest {
 protected:
  Drawing() { SetScene(); }

  // Kept apart from the constructor because a test that relaunches the engine has to set up its
  // scene again.
  void SetScene() {
    Env().screenSize = {256, 256};
    camera = Make<Camera>();
    camera->orthographicSize = 8;
    camera->background = kBlack;
  }

  // A single white pixel stretched to the wanted size: for a side of 4 there is a quarter of a
  // pixel to the unit. Its colour then comes from the renderer's tint alone.
  static Sprite Plain(float side) { return {Texture(1, 1, kWhite), Vec2(0.5F), 1 / side}; }

  /// Four units across: red and green below, blue and yellow above.
  static Sprite Quarters() {
    // Rows count from the bottom, so the fills that start at y 32 are the upper quarters. 64
    // pixels at 16 a unit make the four units.
    Texture texture(64, 64, kRed);
    texture.Fill(32, 0, 32, 32, kGreen);
    texture.Fill(0, 32, 32, 32, kBlue);
    texture.Fill(32, 32, 32, 32, kYellow);
    return {texture, Vec2(0.5F), 16};
  }

  /// The bitmap as it comes out of a package, at 100 pixels a unit.
  Sprite Baked(const Bitmap& bitmap) {
    // The counter gives each picture a key of its own, so that one mounted earlier in the same
    // test cannot be found in its place.
    const std::string guid = fmt::format("baked/{}", ++bakedCount);
    const Vec2 size = Vec2(bitmap.width, bitmap.height) / kPixelsPerUnit;
    const std::string entry = EncodePicture(bitmap, {size.x, size.y});
    Service<Assets>().Mount(Package::FromBytes(guid, Package::Encode({{PictureEntry(guid), entry}})));
    return Sprite(guid);
  }

  SpriteRenderer& Show(const Sprite& sprite, Color color = kWhite, Vec3 at = {}, const Ref<Node>& parent = nullptr) {
    auto& renderer = Make<SpriteRenderer>(parent);
    renderer.sprite = sprite;
    renderer.color = color;
    renderer.GetNode().SetLocalPosition(at);
    return renderer;
  }

  SpriteMask& Mask(Vec3 at, const Ref<Node>& parent = nullptr) {
    auto& mask = Make<SpriteMask>(parent);
    // Two units across, so the mask reaches one unit to each side of its position.
    mask.sprite = Plain(2);
    mask.GetNode().SetLocalPosition(at);
    return mask;
  }

  Color At(float x, float y) {
    // Every call captures the screen anew, so a change made between two calls shows without a step
    // in between.
    const glm::ivec2 pixel(camera->WorldToScreen({x, y}));
    return Service<Graphics>().CaptureScreen().GetPixel(pixel.x, pixel.y);
  }

  Ref<Camera> camera;
  int bakedCount = 0;
};

TEST_F(Drawing, SortsByOrderThenDepthThenTree) {
  auto& red = Show(Plain(4), kRed, {0, 0, -47});
  auto& green = Show(Plain(4), kGreen, {0, 0, -47});
  EXPECT_THAT(At(0, 0), Is(kGreen));
  // With equal order and depth the later sibling lies on top, so moving green to the front of the
  // list puts it underneath.
  green.GetNode().SetSiblingIndex(0);
  EXPECT_THAT(At(0, 0), Is(kRed));
  // The smaller z is nearer to the viewer, and even a difference of 0.0001 has to decide.
  green.GetNode().SetPosition({0, 0, -47.0001F});
  EXPECT_THAT(At(0, 0), Is(kGreen));
  // The sorting order outranks depth: red is far behind now, but its order 0 beats green's -1.
  red.GetNode().SetPosition({0, 0, 500});
  green.sortingOrder = -1;
  EXPECT_THAT(At(0, 0), Is(kRed));
  red.SetEnabled(false);
  EXPECT_THAT(At(0, 0), Is(kGreen));
  green.GetNode().SetActive(false);
  EXPECT_THAT(At(0, 0), Is(kBlack));
}

TEST_F(Drawing, AGroupIsSortedAsOneThingWhileEnabled) {
  auto& group = Make<SortingGroup>();
  Show(Plain(2), kRed, {}, group.GetNode()).sortingOrder = 9;
  Show(Plain(6), kBlue, {}, group.GetNode()).sortingOrder = -9;
  Show(Plain(4), kGreen, {0, 0, -1});
  // The orders 9 and -9 count only inside the group. The group as a whole has order 0 and lies
  // behind green, so green covers even the red square.
  EXPECT_THAT(At(0, 0), Is(kGreen));
  group.sortingOrder = 1;
  EXPECT_THAT(At(0, 0), Is(kRed));
  EXPECT_THAT(At(1.5F, 0), Is(kBlue));
  // Without the group, the children's orders count against green's 0: red at 9 stays above it and
  // blue at -9 falls below it.
  group.SetEnabled(false);
  EXPECT_THAT(At(0, 0), Is(kRed));
  EXPECT_THAT(At(1.5F, 0), Is(kGreen));
}

TEST_F(Drawing, MasksActOnTheirGroupAndLooseOnesEverywhere) {
  Node& group = Make<SortingGroup>().GetNode();
  Mask({-4, 0, 0}, group);
  auto& loose = Mask({4, 0, 0});
  Show(Plain(16), kRed, {}, group).maskInteraction = MaskInteraction::VisibleInsideMask;
  auto& outsider = Show(Plain(16), kGreen.WithAlpha(0.5F), {0, 0, -1});
  outsider.maskInteraction = MaskInteraction::VisibleOutsideMask;
  // The group's mask shows red here but does not touch the outsider, whose half-transparent green
  // is blended over it. At 0 no mask shows red, so green lies over black. At 4 the loose mask acts
  // on both: it reveals red and hides green.
  EXPECT_THAT(At(-4, 0), Is(Color{0.5F, 0.5F, 0}));
  EXPECT_THAT(At(0, 0), Is(Color{0, 0.5F, 0}));
  EXPECT_THAT(At(4, 0), Is(kRed));

  Texture ring(32, 32, kWhite);
  // The hole is half the mask's width, from 3.5 to 4.5 in the view. A mask counts only where its
  // picture is opaque, so red vanishes at 4 and stays at 4.75.
  ring.Fill(8, 8, 16, 16, kClear);
  loose.sprite = loose.sprite.WithTexture(ring);
  outsider.SetEnabled(false);
  EXPECT_THAT(At(4, 0), Is(kBlack));
  EXPECT_THAT(At(4.75F, 0), Is(kRed));
}

TEST_F(Drawing, MoreMasksThanTheStencilHasNumbers) {
  // Eight stencil bits tell 255 masks from no mask. The first group alone has its mask at (-4, 4),
  // and groups from 255 on show green through masks at (4, 0). If a number were used again while
  // its old mark remained, green would appear at (-4, 4).
  for (int i = 0; i < 300; ++i) {
    Node& group = Make<SortingGroup>().GetNode();
    Mask({i < 255 ? -4 : 4, i == 0 ? 4 : 0, 0}, group);
    Show(Plain(16), i < 255 ? kRed : kGreen, {}, group).maskInteraction = MaskInteraction::VisibleInsideMask;
  }
  EXPECT_THAT(At(-4, 4), Is(kRed));
  EXPECT_THAT(At(4, 0), Is(kGreen));
}

TEST_F(Drawing, TintsFlipsTurnsAndSurvivesDegenerateScales) {
  auto& sprite = Show(Quarters());
  EXPECT_THAT(At(-1, 1), Is(kBlue));
  sprite.flipX = true;
  EXPECT_THAT(At(-1, 1), Is(kYellow));
  // Yellow times the tint is (1, 0.5, 0), and half of that over black is the expected colour.
  sprite.color = {1, 0.5F, 1, 0.5F};
  EXPECT_THAT(At(-1, 1), Is(Color{0.5F, 0.25F, 0}));
  sprite.color = kWhite;
  // A quarter turn counterclockwise brings the upper right quarter to the upper left. That is
  // blue, since the picture is still flipped.
  sprite.GetNode().SetAngle(90);
  EXPECT_THAT(At(-1, 1), Is(kBlue));
  // The scale applies before the turn, so the lower right quarter, red, now ends up here. A z
  // scale of 0 must not make the sprite vanish, whereas a scale of 0 in x and y draws nothing.
  sprite.GetNode().SetLocalScale({1, -1, 0});
  EXPECT_THAT(At(-1, 1), Is(kRed));
  sprite.GetNode().SetLocalScale({0, 0, 0});
  EXPECT_THAT(At(0, 0), Is(kBlack));
}

TEST_F(Drawing, PlainAndTintedQuadsInOneRunKeepTheirOwnColours) {
  constexpr Color kHalf{0.5F, 0.5F, 0.5F};
  Show(Quarters(), kWhite, {-4, 4, 1});  // the plain one first above, the tinted one first below
  Show(Quarters(), kHalf, {4, 4, 0});
  Show(Quarters(), kHalf, {-4, -4, 1});
  Show(Quarters(), kWhite, {4, -4, 0});
  // Each point lies in the blue quarter of one copy. If a tint carried over from one quad to the
  // next, a plain copy would come out dark or a tinted one bright.
  EXPECT_THAT(At(-5, 5), Is(kBlue));
  EXPECT_THAT(At(3, 5), Is(Color{0, 0, 0.5F}));
  EXPECT_THAT(At(-5, -3), Is(Color{0, 0, 0.5F}));
  EXPECT_THAT(At(3, -3), Is(kBlue));
}

TEST_F(Drawing, Materials) {
  // The sprite reaches from -2 to 2, so a level of 0.75 cuts it at 1: a point at 0.8 is drawn and
  // one at 1.2 shows the background, upwards or sideways. Level 0 leaves nothing, not even the
  // lowest row. Below the water line red is mixed half and half with the tint. Additive keeps the
  // background's blue beside the red.
  const struct {
    Material material;
    Vec2 at;
    Color wanted;
  } cases[] = {
      {{.shader = Shader::Additive}, {-1, -1}, {1, 0, 0.5F}},
      {{.shader = Shader::Water, .tint = kGreen, .waterLine = -1}, {-1, -0.5F}, kRed},
      {{.shader = Shader::Water, .tint = kGreen, .waterLine = -1}, {-1, -1.5F}, {0.5F, 0.5F, 0}},
      {{.shader = Shader::LevelClip, .tint = kGreen, .level = 0.75F}, {1, 0.8F}, kGreen},
      {{.shader = Shader::LevelClip, .level = 0.75F}, {1, 1.2F}, {0, 0, 0.5F}},
      {{.shader = Shader::LevelClip, .level = 0.75F, .sideways = true}, {0.8F, 1.2F}, kYellow},
      {{.shader = Shader::LevelClip, .level = 0}, {1, -2}, {0, 0, 0.5F}},
      {{.shader = Shader::Blur, .blur = -10}, {0, -1.9F}, {0.47F, 0.53F, 0}},
      {{.shader = Shader::Scroll, .scroll = {-2.75F, 0}}, {-0.5F, -1}, kGreen},
      {{.shader = Shader::Scroll, .scroll = {-2.75F, 0}}, {1.5F, -1}, kRed},
      {{.shader = Shader::Bend, .bend = 1, .bendBy = "Wind"}, {3, 1.9F}, kYellow},
      {{.shader = Shader::Bend, .bend = 1, .bendBy = "Wind"}, {-1.8F, -1.9F}, kRed},
      {{.shader = Shader::Sway, .bend = 1}, {-2.5F, -1.9F}, kRed},
  };
  // Not black, so that a point where nothing is drawn differs from one drawn dark, and adding
  // differs from covering.
  camera->background = {0, 0, 0.5F};
  // The Bend cases read this value by the name in bendBy. It pushes the top of the picture past
  // its edge at 2, while the foot stays in place.
  SetGlobalShaderValue("Wind", 2);
  auto& sprite = Show(Quarters());
  for (const auto& [material, at, wanted] : cases) {
    sprite.material = material;
    EXPECT_THAT(At(at.x, at.y), Is(wanted)) << NameOf(material.shader) << " at " << at.x << "," << at.y;
  }
}

TEST_F(Drawing, LinesAndRepeatingQuads) {
  auto& line = Make<LineRenderer>();
  // The point given twice makes a segment of no length, which must not spoil the line.
  line.points = {{-6, 4}, {0, 4}, {0, 4}, {3, 7}};
  line.width = 1;
  line.color = kGreen;
  // Half the width lies on each side, so 4.4 is on the line and 4.6 is off. The ends are round:
  // (-6.3, 4) is within 0.5 of the end point, but (-6.45, 4.45) is about 0.64 away.
  for (const Vec2 on : {Vec2(-3, 4.4F), Vec2(-6.3F, 4), Vec2(2, 6)}) EXPECT_THAT(At(on.x, on.y), Is(kGreen));
  for (const Vec2 off : {Vec2(-3, 4.6F), Vec2(-6.45F, 4.45F)}) EXPECT_THAT(At(off.x, off.y), Is(kBlack));

  auto& belt = Make<QuadRenderer>();
  belt.sprite = Quarters();
  belt.vertices = {{{-4, 1}, {-4, -1}, {4, -1}, {4, 1}}};
  // Two units of u across eight units of width show the picture twice, starting halfway through
  // it. At x -3 the u is -100.25, which wraps to 0.75, the right half, so the upper point is
  // yellow. Negative values have to wrap like positive ones.
  belt.uvs = {{{-100.5F, 1}, {-100.5F, 0}, {-98.5F, 0}, {-98.5F, 1}}};
  EXPECT_THAT(At(-3, 0.5F), Is(kYellow));
  EXPECT_THAT(At(-1, -0.5F), Is(kRed));
  EXPECT_THAT(At(3, 0.5F), Is(kBlue));

  belt.flow = {0.25F, 0};  // a quarter of the picture a second: its halves trade places in two seconds
  Wait(2);
  EXPECT_THAT(At(-3, 0.5F), Is(kBlue));
  EXPECT_THAT(At(-1, -0.5F), Is(kGreen));
  EXPECT_TRUE(belt.Bounds().Contains({3.9F, -0.9F}));
}

TEST_F(Drawing, ScopesFadeClipAndStayOnTheScreen) {
  Show(Plain(100), kBlue).sortingOrder = 1000;
  auto& canvas = Make<Scoped>();
  // With onScreen the canvas stays with the screen: its red square is still in the middle after
  // the camera has moved to 30. The clip keeps the right half, and the alpha mixes red evenly with
  // the blue behind.
  canvas.wanted = {.alpha = 0.5F, .clip = Rect{{0, -8}, {8, 8}}, .onScreen = true};
  Show(Plain(4), kRed, {}, canvas.GetNode()).GetNode().SetAngle(45);
  camera->GetNode().SetPosition({30, 0, 0});
  EXPECT_THAT(At(31, 0), Is(Color{0.5F, 0, 0.5F}));
  EXPECT_THAT(At(29, 0), Is(kBlue));
  // This pixel is one unit right of the centre, where the screen showed half red. A picture
  // rendered by the camera itself leaves out what belongs to the screen.
  EXPECT_THAT(camera->Render().GetPixel(144, 128), Is(kBlue));
}

TEST_F(Drawing, ACameraWithATargetPhotographsWhatLiesBeyondIt) {
  Show(Quarters(), kWhite, {20, 0, 0});
  // At the same depth as the lens, and so not in its picture, though it would cover everything
  // there.
  Show(Plain(9), kWhite, {20, 0, -5});
  auto& lens = Make<Camera>();
  lens.targetSize = {40, 20};
  // 20 pixels for a height of two units are 10 pixels a unit. The photo is shown at that scale
  // below, so it appears at its natural size.
  lens.orthographicSize = 1;
  lens.GetNode().SetPosition({20, 0, -5});
  EXPECT_EQ(Camera::Main(), camera);

  Texture photo = Texture::Decode(lens.Render().ToPng());
  ASSERT_EQ(photo.Width(), 40);
  Show(Sprite(photo, Vec2(0.5F), 10));
  EXPECT_THAT(At(-1, 0.5F), Is(kBlue));
  EXPECT_THAT(At(1, -0.5F), Is(kGreen));
  // The renderer's sprite shares this texture, so writing to it after it was drawn has to show in
  // the next capture.
  photo.Fill(20, 0, 20, 10, kWhite);
  EXPECT_THAT(At(1, -0.5F), Is(kWhite));
}

TEST_F(Drawing, BakedPicturesShowNoSeamsOrDarkFringes) {
  // White, with a dot of the next shade in most tiles, so that stored tiles meet each other and plain ones.
  Bitmap wall(900, 700, ToPixel(kWhite));
  for (int x = 100; x < 700; x += 100) wall.At(x, 100) = wall.At(x, 400) = {254, 254, 254, 255};
  Bitmap speck(40, 40);
  // White throughout, with alpha running from 0 to 1 in sixths. Over the white wall it must stay
  // white; a fringe would mean that colour and alpha were filtered wrongly.
  for (int i = 0; i < 40 * 40; ++i) speck.pixels[i] = ToPixel(kWhite.WithAlpha(static_cast<float>(i % 7) / 6));
  const Sprite panel = Baked(wall);
  // Each panel is nine units wide, so the two meet at x 0 and cover the view. Any gap lets the
  // black background through.
  Show(panel, kWhite, {-4.5F, 0, 0});
  Show(panel, kWhite, {4.5F, 0, 0});
  Show(Baked(speck), kWhite, {1, 1, -1}).GetNode().SetAngle(20);

  for (const float pixelsPerUnit : {9.0F, 30.0F, 46.875F, 93.75F, 140.0F}) {
    // The odd offsets keep screen pixels from lining up with picture pixels, and the scales below
    // range from well under the picture's 100 pixels a unit to above it.
    const Rect view = Rect::Around({0.013F, 0.027F}, {16, 6});
    const Texture shot = Service<Graphics>().Render({view, glm::floor(view.Size() * pixelsPerUnit), kBlack});
    EXPECT_GE(std::ranges::min(shot.Pixels().pixels, {}, &Pixel::r).r, 252) << pixelsPerUnit;
  }
}

TEST_F(Drawing, AnyMixOfPicturesAndMaterialsIsOneCallOverTheBackdrop) {
  // 1600 pixels at 100 a unit fill the whole view. This backdrop takes one call, and the forty
  // sprites on it, in eight shaders and from two kinds of source, share the other.
  Show(Baked(Bitmap(1600, 1600, ToPixel(kBlue))), kWhite, {0, 0, 9});
  for (int i = 0; i < 40; ++i) {
    const Sprite sprite = i % 2 ? Quarters() : Baked(Bitmap(50, 50, ToPixel(kRed.WithAlpha(0.5F))));
    Show(sprite).material.shader = static_cast<Shader>(i % 8);
  }
  Service<Graphics>().DrawUnseen();
  EXPECT_EQ(Service<Graphics>().DrawCalls(), 2);
}

TEST_F(Drawing, AnOpaqueLayerIsDrawnWithoutBlendingWhereverItLies) {
  // The same sprite is shown behind the blue layer and in front of it. The one behind must be
  // hidden completely, the one in front blended with blue.
  const Sprite halfRed = Baked(Bitmap(200, 200, ToPixel(kRed.WithAlpha(0.5F))));
  Show(halfRed, kWhite, {-4, 0, 10});
  Show(Baked(Bitmap(1200, 1200, ToPixel(kBlue))), kWhite, {0, 0, 9});
  Show(halfRed, kWhite, {4, 0, 8});
  Show(Plain(1), kGreen, {0, 0, 7});  // too small to be worth a call of its own
  EXPECT_THAT(At(-4, 0), Is(kBlue));
  EXPECT_THAT(At(4, 0), Is(Color(0.5F, 0, 0.5F)));
  EXPECT_THAT(At(0, 0), Is(kGreen));
  // One call for what lies behind the opaque layer, one for the layer itself and one for what lies
  // in front, the small green square included.
  EXPECT_EQ(Service<Graphics>().DrawCalls(), 3);
}

TEST_F(Drawing, ATileInSightIsDrawnWholeAsItWouldBeCutToShape) {
  Service<Graphics>().CaptureScreen();  // for the GL context
  Bitmap pattern(300, 180);             // two tiles
  for (int y = 0; y < pattern.height; ++y) {
    // The casts wrap at 256, which is fine here: neighbouring pixels need only differ, so that a
    // shift by one pixel is noticed.
    for (int x = 0; x < pattern.width; ++x) pattern.At(x, y) = {uint8_t(x * 7), uint8_t(y * 5), uint8_t(x ^ y), 255};
  }
  WritableImage image(pattern);
  const Rect target{Vec2(0), Vec2(160, 120)}, inset{Vec2(10, 12), Vec2(150, 100)};
  struct Case {
    Affine placement;  // of the image's square, in the target's pixels
    Rect part = Painter::kWhole;
    Rect clip;
    Pixel tint = {255, 255, 255, 255};
  };
  const std::vector<Case> cases{
      {.placement = {{60, 0}, {0, 40}, {20, 20}}, .clip = target},                // wholly inside
      {.placement = {{30.5F, 20.25F}, {-15, 25.75F}, {80, 30}}, .clip = target},  // turned
      {.placement = {{-50, 0}, {0, 30}, {150.3F, 70.6F}}, .clip = target},        // mirrored
      {.placement = {{90, 0}, {0, 70}, {110, 80}}, .clip = target},               // partly out of the target
      {.placement = {{100, 10}, {-5, 80}, {5, 5}}, .clip = inset},                // partly out of the clip
      {.placement = {{40, 0}, {0, 40}, {60, 40}}, .part = {{0.2F, 0.1F}, {0.7F, 0.9F}}, .clip = inset},
      {.placement = {{0.7F, 0}, {0, 0.7F}, {70.1F, 60.2F}}, .clip = target, .tint = {200, 100, 50, 128}},  // tiny
  };
  const auto draw = [&](bool cutEveryTile) {
    Batcher batcher;
    batcher.BeginOffscreen(160, 120, {0, 0, 64, 255});
    TilePainter tiles(batcher, target.Size());
    // True sends every tile through the cutting path. False lets tiles that are in sight be drawn
    // whole, and the two results must agree to the byte.
    tiles.cutEveryTile = cutEveryTile;
    for (const Case& each : cases)
      tiles.Draw(image, each.placement, each.part, {.tint = each.tint, .wash = {}, .clip = each.clip});
    return batcher.ReadBack();
  };
  const Bitmap whole = draw(false);
  EXPECT_TRUE(whole.pixels == draw(true).pixels);
  // Two empty pictures would be equal as well, so this makes sure that something was drawn.
  EXPECT_FALSE(whole.pixels == Bitmap(160, 120, {0, 0, 64, 255}).pixels);
}

TEST_F(Drawing, AWindowIsDrawnOnlyWhenItsPictureChanges) {
  Window window({.mode = Window::Mode::Offscreen});
  Graphics& graphics = Service<Graphics>();
  SpriteRenderer& renderer = Show(Quarters());
  EXPECT_TRUE(graphics.DrawFrame(window));
  EXPECT_FALSE(graphics.DrawFrame(window));
  EXPECT_TRUE(graphics.DrawFrame(window, true)) << "as when the window has lost its pixels";

  const std::vector<std::function<void()>> changes = {
      [&] { renderer.color = kRed; },
      [&] { renderer.GetNode().SetLocalPosition({1, 0, 0}); },
      [&] { renderer.sprite = Baked(Bitmap(64, 64, ToPixel(kGreen))); },
      [&] { Show(Plain(1), kBlue, {2, 2, -1}); },
      [&] { renderer.GetNode().SetActive(false); },
      [&] { camera->background = kBlue; },
  };
  // The changes build on each other in one scene, so their order matters. Each must cause exactly
  // one new frame, after which the window rests again.
  for (std::size_t i = 0; i < changes.size(); ++i) {
    changes[i]();
    EXPECT_TRUE(graphics.DrawFrame(window)) << "change " << i;
    EXPECT_FALSE(graphics.DrawFrame(window)) << "change " << i;
  }
}

/// A window's picture as it shows, drawn on a canvas and copied to the window, or drawn into a window that keeps it.
class WindowDrawing : public Drawing, public testing::WithParamInterface<bool> {
 protected:
  bool Draw(bool again = false) { return Service<Graphics>().DrawFrame(window.Viewport(), GetParam(), again); }

  std::vector<Pixel> Shown() const {
    const glm::ivec2 corner(window.Viewport().min), size(window.Viewport().Size());
    std::vector<Pixel> pixels(static_cast<size_t>(size.x) * size.y);
    // Reads from the framebuffer bound at the moment, so this belongs right after Draw. Rows come
    // from bottom to top.
    glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }

  /// Of the window from bottom to top, where the camera shows 16 units.
  float PixelsPerUnit() const { return window.Viewport().Height() / (2 * camera->orthographicSize); }

  Window window{{.mode = Window::Mode::Offscreen}};
};
INSTANTIATE_TEST_SUITE_P(CanvasOrWindow, WindowDrawing, testing::Bool());

TEST_P(WindowDrawing, WhatIsDrawnAgainOnlyWhereItChangedMatchesTheWholePicture) {
  SpriteRenderer& moving = Show(Quarters(), kWhite, {-3, 0, 0});
  SpriteRenderer& fading = Show(Plain(2), kGreen, {3, 3, -1});
  const Ref<Node> masked = Node::Create("Masked");
  Mask({3, -3, 0}, masked);
  SpriteRenderer& inside = Show(Quarters(), kWhite, {3.5F, -3, 0}, masked);
  inside.maskInteraction = MaskInteraction::VisibleInsideMask;
  ASSERT_TRUE(Draw());

  for (int frame = 1; frame <= 3; ++frame) {
    SCOPED_TRACE(frame);
    // The three sprites cover different kinds of change: one moves, one fades, and one slides
    // under a mask that stays where it is.
    moving.GetNode().SetLocalPosition({-3 + 0.3F * static_cast<float>(frame), 0.1F, 0});
    fading.color = kGreen.WithAlpha(1 - 0.3F * static_cast<float>(frame));
    inside.GetNode().SetLocalPosition({3.5F - 0.4F * static_cast<float>(frame), -3, 0});
    ASSERT_TRUE(Draw());
    // Taken before the forced redraw, which overwrites the window. If a changed place were missed,
    // old pixels would remain here and differ from the whole picture.
    const std::vector<Pixel> inParts = Shown();
    ASSERT_TRUE(Draw(true));
    EXPECT_TRUE(inParts == Shown());
    ASSERT_TRUE(Draw(true)) << "whole again, and so straight to the window";
    EXPECT_TRUE(inParts == Shown());
  }
}

TEST_P(WindowDrawing, MotionOfLessThanAQuarterPixelWaitsUntilItAddsUpOrItsPlaceIsDrawnAnyway) {
  // The size of one window pixel in world units.
  const float pixel = 1 / PixelsPerUnit();
  SpriteRenderer& slow = Show(Quarters(), kWhite, {-3, 0, 0});
  ASSERT_TRUE(Draw());
  // Distance is measured from where the sprite was last drawn, not from the frame before.
  // Otherwise the step from 0.2 to 0.3 would count as 0.1, and slow motion would never show.
  for (const float moved : {0.1F, 0.2F}) {
    slow.GetNode().SetLocalPosition({-3, moved * pixel, 0});
    EXPECT_FALSE(Draw()) << moved;
  }
  slow.GetNode().SetLocalPosition({-3, 0.3F * pixel, 0});
  EXPECT_TRUE(Draw()) << "a third of a pixel from where it was drawn";
  EXPECT_FALSE(Draw());

  // A large square that moves over the slow one has its place drawn again, and the slow one is drawn where it is.
  SpriteRenderer& fast = Show(Plain(8), kBlue.WithAlpha(0.5F), {-3, 0, -1});
  ASSERT_TRUE(Draw(true));
  // Only 0.1 of a pixel from its drawn place, too little to ask for a redraw by itself. The
  // square's motion redraws part of the area, and the sprite must look the same inside and outside
  // that part.
  slow.GetNode().SetLocalPosition({-3, 0.4F * pixel, 0});
  fast.GetNode().SetLocalPosition({-3 + 3 * pixel, 0, -1});
  ASSERT_TRUE(Draw());
  const std::vector<Pixel> inParts = Shown();
  ASSERT_TRUE(Draw(true));
  EXPECT_TRUE(inParts == Shown());
}

TEST_P(WindowDrawing, APictureThatChangesAllOverIsHandedOverInPartsAndStillKeptWhole) {
  // More quads than are handed over at first, a mask among them, and a run of opaque ones across the hand-over.
  constexpr int kColumns = 20, kRows = 16;
  // Gives each square a colour of its own, so a square drawn from the wrong data is noticed. The
  // largest values, 230 and 220, stay within a byte.
  const auto colorOf = [](int i) { return Color::FromBytes(40 + i % kColumns * 10, 40 + i / kColumns * 12, 90); };
  const auto placeOf = [](int i, float shift) {
    const int column = i % kColumns, row = i / kColumns;
    return Vec3(-7.6F + 0.8F * static_cast<float>(column) + shift, -6 + 0.8F * static_cast<float>(row),
                -0.001F * static_cast<float>(i));
  };
  std::vector<Ref<Node>> squares;
  for (int i = 0; i < kColumns * kRows; ++i)
    squares.emplace_back(Show(Plain(0.5F), colorOf(i), placeOf(i, 0)).GetNode());
  const Ref<Node> masked = Node::Create("Masked");
  Mask({0, 6.8F, -1}, masked);
  Show(Plain(4), kRed, {0.5F, 6.8F, -1}, masked).maskInteraction = MaskInteraction::VisibleInsideMask;
  const auto shownAt = [&](const std::vector<Pixel>& shown, Vec3 place) {
    const Rect view = camera->View();
    // Turns a place in the world into a pixel of the window and then into an index into the rows
    // that Shown returns.
    const glm::ivec2 pixel((Vec2(place) - view.min) / view.Size() * window.Viewport().Size());
    const auto width = static_cast<size_t>(window.Viewport().Width());
    return shown[static_cast<size_t>(pixel.y) * width + static_cast<size_t>(pixel.x)];
  };
  ASSERT_TRUE(Draw());
  for (int frame = 1; frame <= 3; ++frame) {
    SCOPED_TRACE(frame);
    const float shift = 0.05F * static_cast<float>(frame);
    for (int i = 0; i < static_cast<int>(squares.size()); ++i) squares[i]->SetLocalPosition(placeOf(i, shift));
    ASSERT_TRUE(Draw());
    // From the second picture on, the first ones have a call of their own.
    EXPECT_EQ(Service<Graphics>().DrawCalls(), frame == 1 ? 3 : 4);
    const std::vector<Pixel> shown = Shown();
    // The first and the last square, and the two on either side of index 256.
    for (const int i : {0, 255, 256, kColumns * kRows - 1})
      EXPECT_EQ(shownAt(shown, placeOf(i, shift)), ToPixel(colorOf(i))) << i;
    // The mask spans -1 to 1 and the red picture -1.5 to 2.5, so 0.5 is shown, while 1.8 is inside
    // the picture but masked away. The squares end at 6.25, below both points.
    EXPECT_EQ(shownAt(shown, {0.5F, 6.8F, 0}), ToPixel(kRed));
    EXPECT_EQ(shownAt(shown, {1.8F, 6.8F, 0}), Pixel(0, 0, 0, 255)) << "outside the mask";
  }
  EXPECT_TRUE(Draw()) << "drawn whole before it was told to be still";
  EXPECT_FALSE(Draw());
  // After the window has come to rest, a single square moves back, which has to be drawn in parts
  // over the picture that was kept.
  squares[3]->SetLocalPosition(placeOf(3, 0));
  ASSERT_TRUE(Draw());
  const std::vector<Pixel> inParts = Shown();
  ASSERT_TRUE(Draw(true));
  EXPECT_TRUE(inParts == Shown());
}

TEST_F(Drawing, StaysRightWhenMoreIsShownThanTheAtlasHolds) {
  constexpr int kSide = 17;
  const auto colorOf = [](int i) { return Color::FromBytes(i % kSide * 15, i / kSide * 15, 0); };
  // 64 pixels for each unit, with one square to the unit, so the pixel at column times 64 plus 32
  // is the middle of a square.
  Env().screenSize = Vec2(kSide * 64);
  camera->orthographicSize = kSide / 2.0F;
  for (int i = 0; i < kSide * kSide; ++i) {
    Show({Texture(130, 130, colorOf(i)), Vec2(0.5F), 130}, kWhite, {i % kSide - kSide / 2, i / kSide - kSide / 2, 0});
  }
  // The second frame checks that pictures pushed out of the atlas during the first are put back
  // correctly.
  for (int frame = 0; frame < 2; ++frame) {
    const Texture shot = Service<Graphics>().CaptureScreen();
    for (int i = 0; i < kSide * kSide; ++i) {
      ASSERT_THAT(shot.GetPixel(i % kSide * 64 + 32, i / kSide * 64 + 32), Is(colorOf(i))) << i;
    }
  }
}

TEST_F(Drawing, TheAtlasGrowsForAPictureThatNeedsMoreAndShrinksWhenPicturesNeedLittle) {
  Service<Graphics>().CaptureScreen();  // for a current context
  Atlas atlas([] {});
  const Bitmap tile(200, 200, {9, 9, 9, 255});  // a block each
  const int firstBlocks = Atlas::kColumns * Atlas::kFewestRows;
  ASSERT_EQ(atlas.Height(), Atlas::kFewestRows * Atlas::kBlockSize);

  atlas.OnPictureStarted();
  std::vector<AtlasSlot> slots;
  // One tile to a block, so these fill the smallest atlas exactly and the next one has to make it
  // grow.
  for (int i = 0; i < firstBlocks; ++i) slots.push_back(atlas.Add(tile));
  EXPECT_EQ(atlas.Height(), Atlas::kFewestRows * Atlas::kBlockSize) << "as many tiles as it holds";
  const AtlasSlot beyond = atlas.Add(tile);
  EXPECT_EQ(atlas.Height(), 2 * Atlas::kFewestRows * Atlas::kBlockSize) << "one more than it holds";
  EXPECT_TRUE(atlas.Use(beyond));
  EXPECT_FALSE(atlas.Use(slots.front())) << "what it held before is unpacked again when next drawn";

  // Pictures of a few tiles each, long enough: the atlas gives back half.
  for (int picture = 1; picture <= Atlas::kCalmPictures; ++picture) {
    atlas.OnPictureStarted();
    // Not asked in the last round, because by then the atlas has shrunk and dropped its tiles.
    if (picture < Atlas::kCalmPictures) EXPECT_TRUE(atlas.Use(beyond)) << picture;
    atlas.OnFlushed();
  }
  EXPECT_EQ(atlas.Height(), Atlas::kFewestRows * Atlas::kBlockSize);
  EXPECT_FALSE(atlas.Use(beyond));

  // Then by a few rows at a time: what was drawn before it grew is drawn, so only what comes after must fit.
  atlas.OnPictureStarted();
  // The first firstBlocks tiles fill the small atlas. The next one doubles it and starts it empty,
  // twice firstBlocks fill that, and the one left over adds kGrowthRows.
  for (int i = 0; i < firstBlocks + 2 * firstBlocks + 1; ++i) atlas.Add(tile);
  EXPECT_EQ(atlas.Height(), (2 * Atlas::kFewestRows + Atlas::kGrowthRows) * Atlas::kBlockSize);

  // Never beyond its largest, where the stalest tiles make room.
  atlas.OnPictureStarted();
  for (int i = 0; i < 3 * Atlas::kColumns * Atlas::kMostRows; ++i) atlas.Add(tile);
  EXPECT_EQ(atlas.Height(), Atlas::kMostRows * Atlas::kBlockSize);
}

TEST_F(Drawing, TilesOfAboutTheSameHeightShareABlockHoweverWideEach) {
  Service<Graphics>().CaptureScreen();  // for a current context
  Atlas atlas([] {});
  atlas.OnPictureStarted();
  // Two shelves a block, each holding one of 100 and one of 150 pixels: four tiles a block.
  std::vector<AtlasSlot> slots;
  for (int i = 0; i < 4 * Atlas::kColumns * Atlas::kFewestRows; ++i) {
    slots.push_back(atlas.Add(Bitmap(i % 2 == 0 ? 100 : 150, 120, {9, 9, 9, 255})));
  }
  EXPECT_EQ(atlas.Height(), Atlas::kFewestRows * Atlas::kBlockSize) << "they fit without growing";
  for (size_t i = 0; i < slots.size(); ++i) {
    // A tile pushed out to make room would fail here, even if the height had not changed.
    EXPECT_TRUE(atlas.Use(slots[i])) << i;
    for (size_t j = 0; j < i; ++j) {
      const auto width = [](size_t k) { return k % 2 == 0 ? 100 : 150; };
      // Two tiles are apart if one ends before the other begins, across or upwards. All are 120
      // high, but their widths alternate.
      const bool apart = slots[i].x + width(i) <= slots[j].x || slots[j].x + width(j) <= slots[i].x ||
                         slots[i].y + 120 <= slots[j].y || slots[j].y + 120 <= slots[i].y;
      ASSERT_TRUE(apart) << i << " and " << j;
    }
  }
}

TEST_F(Drawing, TilesOfEverySizeAreDrawnFromTheirOwnPlaceInTheAtlas) {
  constexpr int kSide = 13;  // odd, for the middle of the view to be the middle of a square
  const auto colorOf = [](int i) { return Color::FromBytes(i % kSide * 19, i / kSide * 19, 90); };
  // Sides run from 12 to 255 pixels in mixed proportions; square 1, for example, is 49 by 65.
  // Dividing by the longer side makes that side one unit.
  const auto sizeOf = [](int i) { return glm::ivec2(12 + i * 37 % 244, 12 + i * 53 % 244); };
  Env().screenSize = Vec2(kSide * 64);
  camera->orthographicSize = kSide / 2.0F;
  for (int i = 0; i < kSide * kSide; ++i) {
    const glm::ivec2 size = sizeOf(i);
    Show({Texture(size.x, size.y, colorOf(i)), Vec2(0.5F), static_cast<float>(std::max(size.x, size.y))}, kWhite,
         {i % kSide - kSide / 2, i / kSide - kSide / 2, 0});
  }
  const Texture shot = Service<Graphics>().CaptureScreen();
  for (int i = 0; i < kSide * kSide; ++i) {
    const glm::ivec2 size = sizeOf(i);
    // Half the drawn size in screen pixels, less 3 to keep clear of the smoothed edge. For 49 by
    // 65 that is about 21 by 29.
    const Vec2 reach = Vec2(size) / static_cast<float>(std::max(size.x, size.y)) * 64.0F / 2.0F - 3.0F;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(0)}) {
      const Vec2 pixel = Vec2(i % kSide * 64 + 32, i / kSide * 64 + 32) + corner * reach;
      ASSERT_THAT(shot.GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y)), Is(colorOf(i)))
          << i << " of " << size.x << " by " << size.y;
    }
  }
}

TEST_F(Drawing, ATextureOutlivesTheRunThatDrewIt) {
  const Sprite kept = Quarters();
  Show(kept);
  EXPECT_THAT(At(1, 1), Is(kYellow));
  // Ends the run in which the texture was first drawn. The sprite is still held here and must draw
  // correctly in the new one, which also needs its scene set up again.
  Relaunch();
  SetScene();
  Show(Plain(16), kRed);
  Show(kept);
  EXPECT_THAT(At(1, 1), Is(kYellow));
}

TEST_F(Drawing, ParticlesAreDrawnWhereTheyWereLeft) {
  auto& effect = Make<ParticleSystem>();
  // Stops the effect's own emission, so the particle from EmitAt is the only one. With speed 0 it
  // stays at its point.
  effect.Stop();
  effect.colors = {kGreen};
  effect.speed = 0;
  effect.size = 2;
  effect.EmitAt({3, 3});
  // The particle must stay at (3, 3) when its system moves away, and be gone once its life is
  // over.
  effect.GetNode().SetPosition({-5, 0, 0});
  Step(10);
  EXPECT_THAT(At(3, 3), Is(kGreen));
  Wait(2);
  EXPECT_THAT(At(3, 3), Is(kBlack));
}

}  // namespace
}  // namespace lumo
