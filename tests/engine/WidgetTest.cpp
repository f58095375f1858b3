/*
 * Drives a sampler of widgets with simulated touches and typing, then checks clicks, texts and
 * captured pixels. The fixture puts a listener with scene priority behind the interface, so a test
 * can tell whether a press was taken by a widget or fell through. Every input needs a stepped
 * frame to take effect, which the touch helpers see to. The last tests cover text: its ink, its
 * fitting and its tags.
 */
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Define.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollStrip.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

namespace lumo {
namespace {

using testing::ElementsAre;

/// Stands for a room: it takes every pointer that reaches it.
class SceneBehind : public Component, public PointerListener {
  LUMO_COMPONENT(SceneBehind, Component)

 public:
  // Counts only the presses that no widget in front has taken.
  void OnPointerDown(const PointerEventData&) override { ++downs; }
  void OnDrag(const PointerEventData&) override {}
  void OnPointerUp(const PointerEventData&) override {}

  int downs = 0;
};

LUMO_DEFINE(SceneBehind);

class Widgets : public EngineTest {
 protected:
  Widgets() {
    Service<Input>().Listen(scene, PointerPriority::Scene);
    for (const Ref<Button>& button : root.GetAllInChildren<Button>()) {
      button->clicked.Add(button, [this, button] { clicks.push_back(button->Name()); });
    }
    // Lets the new components start before a test touches them.
    Step();
  }

  template <class T = PointerArea>
  T& The(std::string_view name) {
    return *root.FindDeep(name)->Get<T>();
  }
  // Turns a point in canvas units, with the origin in the middle, into the screen pixels that
  // `Touch` and captures work in.
  Vec2 Pixel(Vec2 onCanvas) { return WorldToScreenOf(root, onCanvas); }
  Color ColorAt(Vec2 onCanvas) {
    const glm::ivec2 pixel(Pixel(onCanvas));
    return Service<Graphics>().CaptureScreen().GetPixel(pixel.x, pixel.y);
  }

  // Each change gets a frame of its own, and the finger rests ten frames at `to` before it lifts.
  // With equal points this is a tap.
  void Touch(Vec2 from, Vec2 to) {
    Service<Input>().Press(1, from);
    Step();
    Service<Input>().Move(1, to);
    Step(10);
    Service<Input>().Lift(1, to);
    Step();
  }
  void Tap(std::string_view name) { Touch(The(name).ScreenCenter(), The(name).ScreenCenter()); }

  Camera& camera = Make<Camera>();
  SceneBehind& scene = Make<SceneBehind>();
  Node& root = Template<>("tests/WidgetSampler").Instantiate();
  std::vector<std::string> clicks;
};

// Adds up the differences of the three colour channels and ignores alpha: 0.01 off in each passes,
// 0.03 off in each does not.
MATCHER_P(LooksLike, color, "") {
  return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 0.06F;
}

constexpr Color kCream = Color::FromBytes(0xff, 0xf3, 0xdc);
constexpr Color kTeal = Color::FromBytes(0x3f, 0xd0, 0xc0);

TEST_F(Widgets, AButtonActsOnlyWhenTheFingerLiftsOnIt) {
  const Vec2 close = The("Close").ScreenCenter();
  // Sliding off the button before lifting must not click, and neither must sliding onto it from
  // outside.
  Touch(close, close - Vec2(200, 0));
  Touch(close - Vec2(200, 0), close);
  The<Button>("Close").interactable = false;
  Tap("Close");
  EXPECT_THAT(clicks, ElementsAre());

  The<Button>("Close").interactable = true;
  Tap("Close");
  // One frame after the lift the button is still pressed small; 0.2 seconds later it is back at
  // exactly full size.
  EXPECT_LT(The("Close").GetNode().LocalScale().x, 1);
  Wait(0.2F);
  EXPECT_EQ(The("Close").GetNode().LocalScale(), Vec3(1));
  EXPECT_EQ(The<Text>("Title").text, "closed");
  EXPECT_EQ(Service<Audio>().TimesPlayed("close"), 1);
  // Even the presses beside the button and on it while disabled stayed with the interface.
  EXPECT_EQ(scene.downs, 0);
}

TEST_F(Widgets, WhatIsDrawnInFrontTakesThePointer) {
  // No widget covers this point, so the scene gets the press.
  Touch(Pixel({-11, 5}), Pixel({-11, 5}));
  EXPECT_EQ(scene.downs, 1);

  // The dimmer now takes what is aimed at "Behind" and at the bare point, while "Wide" lies in
  // front of it.
  The("Dimmer").GetNode().SetActive(true);
  Tap("Behind");
  Touch(Pixel({-11, 5}), Pixel({-11, 5}));
  Tap("Wide");
  EXPECT_THAT(clicks, ElementsAre("Wide"));
  EXPECT_EQ(scene.downs, 1);

  // A fully transparent group takes no pointers, so the press goes through to the scene.
  root.Add<CanvasGroup>().alpha = 0;
  Tap("Wide");
  EXPECT_EQ(scene.downs, 2);
}

TEST_F(Widgets, AWorldButtonMovesWithTheCameraAndLiesBehindTheScreen) {
  camera.GetNode().SetPosition({50, 0, 0});
  // Directly in front of the camera the box shares the screen's centre with the panel, which wins
  // whatever the box's depth.
  Toggle& box = Template<Toggle>("common/CheckBox").Instantiate({.position = Vec3(50, 0, -100)});
  Touch(Pixel({0, 0}), Pixel({0, 0}));
  EXPECT_FALSE(box.IsOn());

  // Moving the camera ten units left shows the box ten units right of centre, clear of the panel.
  camera.GetNode().SetPosition({40, 0, 0});
  Touch(Pixel({10, 0}), Pixel({10, 0}));
  EXPECT_TRUE(box.IsOn());
}

TEST_F(Widgets, AToggleShowsItsMarkAndPassesItsValue) {
  for (const bool expected : {true, false}) {
    Tap("Agree");
    EXPECT_EQ(root.FindDeep("Mark")->IsActive(), expected);
    EXPECT_EQ(The<Text>("Title").text, expected ? "true" : "false");
  }
}

TEST_F(Widgets, AFingerEntersBySlidingAndLeavesByLifting) {
  std::string log;
  The("Corner").entered.Add(root, [&] { log += "in "; });
  The("Corner").exited.Add(root, [&] { log += "out "; });
  // Lifting counts as leaving, though the finger never slid off. There is no click, because the
  // press began elsewhere.
  Touch(Pixel({9, 0}), The("Corner").ScreenCenter());
  EXPECT_EQ(log, "in out ");
  EXPECT_THAT(clicks, ElementsAre());
}

TEST_F(Widgets, AStripScrollsFromItsButtonsAndClipsThem) {
  // "C" still lies outside the strip's window: the tap misses it, and the panel's cream shows
  // where it would be.
  Tap("C");
  EXPECT_THAT(ColorAt(The("C").GetNode().Position()), LooksLike(kCream));

  // The drag begins on a button, yet it scrolls the strip and does not click "B".
  Touch(The("B").ScreenCenter(), The("B").ScreenCenter() - Vec2(600, 0));
  EXPECT_FLOAT_EQ(The<ScrollStrip>("Strip").Offset(), 5);
  Tap("C");
  EXPECT_THAT(clicks, ElementsAre("C"));
}

TEST_F(Widgets, AFieldTakesWholeCharactersWhileItHasTheKeyboard) {
  const auto type = [&](std::string_view keys) {
    Service<Input>().Type(keys);
    Step();
  };
  type("no");
  Tap("Box");
  // The backspace must remove both bytes of "é". What remains is four characters in seven bytes,
  // and the final "ñ" is expected not to be taken.
  type("é\b<ü€>ñ");
  EXPECT_EQ(The<InputField>("Box").text, "<ü€>");
  Tap("Wide");
  // Tapping another widget has taken the keyboard away, so this backspace must change nothing.
  type("\b");
  EXPECT_EQ(The<Text>("Typed").text, "<ü€>");
}

TEST_F(Widgets, AnchorsFollowTheWindowAlsoInACopy) {
  // Copied before the window changes, so the copy has to follow the new size by itself.
  Node& copy = Instantiate(root);
  Env().screenSize = {1024, 768};
  Step();
  for (const Node* each : {&root, &copy}) {
    // Half of 1024 pixels is 10.24 units at 50 pixels each, and the node keeps 1.5 units from the
    // right and bottom edges.
    EXPECT_NEAR(each->Find("Corner")->Position().x, 10.24F - 1.5F, 1e-4F);
    EXPECT_NEAR(each->Find("Corner")->Position().y, -7.68F + 1.5F, 1e-4F);
  }
}

TEST_F(Widgets, AFrameKeepsItsRimWhenStretchedAndAFillCutsIt) {
  EXPECT_THAT(ColorAt({6.87F, 0}), LooksLike(kTeal));
  EXPECT_THAT(ColorAt({6.6F, 0}), LooksLike(kCream));
  // Just inside the corner of the panel's box the background shows, so the corner is not filled.
  EXPECT_THAT(ColorAt({-6.9F, 6.4F}), LooksLike(camera.background));

  The<Image>("Panel").fill = 0.9F;
  // The right edge, before near 6.9, now falls between 5.4 and 5.8, and nothing is drawn beyond
  // it.
  EXPECT_THAT(ColorAt({5.4F, 0}), LooksLike(kCream));
  EXPECT_THAT(ColorAt({5.8F, 0}), LooksLike(camera.background));
}

TEST_F(Widgets, TextIsInkedWithinItsBoundsAndBolderWhenAsked) {
  // With the sampler hidden and a black background, any red in the picture is ink.
  root.SetActive(false);
  camera.background = kBlack;
  Text& text = Make<Text>();
  const auto ink = [&](std::string written) {
    text.text = std::move(written);
    const Texture shot = Service<Graphics>().Render({Rect::Around({0, 0}, {8, 2}), {320, 80}, kBlack});
    float sum = 0;
    for (int y = 0; y < shot.Height(); ++y) {
      for (int x = 0; x < shot.Width(); ++x) {
        sum += shot.GetPixel(x, y).r;
        // The view is 8 units across 320 pixels, 40 to a unit, with its origin in the middle:
        // pixel (200, 40) is (1, 0). Faint edge pixels are left out.
        if (shot.GetPixel(x, y).r > 0.5F) EXPECT_TRUE(text.Bounds().Contains(Vec2(x - 160, y - 40) / 40.0F));
      }
    }
    return sum;
  };
  EXPECT_GT(ink("Bebe"), 100);
  EXPECT_GT(ink("Bébé"), ink("Bebe") + 5);
  EXPECT_GT(ink("<b>Bebe</b>"), ink("Bebe") * 1.2F);
}

TEST_F(Widgets, TextWrapsThenShrinksThenAdmitsThatItDoesNotFit) {
  Text& text = Make<Text>();
  text.size = {4, 2};
  struct Case {
    const char* text;
    bool fits, shrinks;
  };
  // Words wrap at full size, while a single long word or a third line forces smaller type. Seven
  // lines do not fit even then. Text that smaller type could not help, such as a character cut off
  // after its first byte, is reported without shrinking.
  for (const auto& [written, fits, shrinks] : {
           Case{"Good day to you", true, false},
           Case{"Datenschutzerklärung", true, true},
           Case{"one<br>two\nthree", true, true},
           Case{"1\n2\n3\n4\n5\n6\n7", false, true},
           Case{"你好", false, false},
           Case{"cut \xC3", false, false},
       }) {
    text.text = written;
    EXPECT_EQ(text.Fits(), fits) << written;
    EXPECT_EQ(text.ShownFontSize() < text.fontSize, shrinks) << written;
    EXPECT_LE(text.Bounds().Width(), 4) << written;
  }
}

TEST_F(Widgets, TagsChangeTheLettersAndAnythingElseIsShown) {
  // The 15 letters are "a", the line break, "b", the three of `<i>` and the nine of `<size=x%>`,
  // since tags it does not understand are shown as written.
  const TextLayout layout("<size=50%>a<size=100%><br><b>b</b><i><size=x%>", {});
  EXPECT_EQ(layout.lines, 2);
  ASSERT_EQ(layout.letters.size(), 15U);
  EXPECT_EQ(layout.letters[0].fontSize, 0.5F);
  EXPECT_TRUE(layout.letters[2].bold);
  EXPECT_FALSE(layout.letters[3].bold);
}

}  // namespace
}  // namespace lumo
