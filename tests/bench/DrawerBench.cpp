/*
 * Times the worst single frame while the kitchen's drawer is paged and the creators' categories
 * are tapped open. A stopwatch hooks drawing into the game it refers to, so each timed step
 * includes a picture, and its maximum covers all taps made through it. Two stopwatches share one
 * game and give separate figures; the larger becomes worst_frame_ms. Collected engine errors are
 * looked at last, after the figures are printed.
 */
#include "Stage.h"
#include "core/systems/InteractiveSystem.h"
#include "dev/Bench.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "palette/scenecreator/SceneCreatorPalette.h"
#include "play/Child.h"
#include "play/Room.h"

namespace lumo::bench {
namespace {

using play::Room;

constexpr int kMostPages = 100;

/// Taps through the real input path and keeps the longest of the frames that follow, each drawn and waited for.
class Stopwatch {
 public:
  explicit Stopwatch(play::Game& game) : game(game) {
    game.draw = [] { Service<Graphics>().DrawUnseen(); };
  }

  void Tap(const play::At& at) {
    Input& input = Service<Input>();
    const Vec2 pixel = play::Child::PixelOf(at);
    input.Press(0, pixel);
    Step(2);
    input.Lift(0, pixel);
    // Work that a tap sets off may fall in a later frame, so timing goes on well after the lift.
    Step(2 * kFramesPerSecond);
    ++taps;
  }

  double Longest() const { return longest; }
  int Taps() const { return taps; }

 private:
  void Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) longest = std::max(longest, TimeOf([&] { game.Step(); }));
  }

  play::Game& game;
  double longest = 0;
  int taps = 0;
};

/// Every page of both age groups of the drawer, and every category of both creators, each for the first time.
void MeasureWorstFrame() {
  const TemporaryDir dataDir;
  play::Game game = MakeGame(dataDir.Path());
  Stopwatch stopwatch(game);
  game.Open("Apartment_Kitchen");
  stopwatch.Tap("DrawerButton");
  for (const char* tab : {"AdultsTab", "KidsTab"}) {
    stopwatch.Tap(tab);
    // Paging ends when the next-page button is gone. A tab may take 100 taps; a button still there
    // after them throws instead of looping for ever.
    for (int page = 0; Room::Has("NextPage"); ++page) {
      if (page == kMostPages) throw std::runtime_error("the drawer does not stop turning its pages");
      stopwatch.Tap("NextPage");
    }
  }
  fmt::print(stderr, "{} taps on the drawer\n", stopwatch.Taps());
  dev::PrintFigure("drawer_paging_worst_frame_ms", stopwatch.Longest(), "ms");

  Stopwatch creators(game);
  game.Open("CharacterCreator");
  game.Wait(2);
  for (const Ref<Node>& category : Room::Find("Categories").Children()) creators.Tap(*category);
  game.Open("SceneCreator");
  creators.Tap("DecorButton");
  const auto& decor = *Room::Hub().creator.palette.As<palette::SceneCreatorPalette>();
  for (const Ref<Node>& button : Room::Find("CreatorPalette/Buttons").Children()) {
    // Already tapped above, and a second tap would not time a first opening.
    if (button->Name() == "DecorButton") continue;
    creators.Tap(*button);
    // A tap that missed would leave only cheap frames and a figure that looks too good.
    if (decor.sceneCreatorDB.CurrentCategory() != button->Name()) {
      throw std::runtime_error("the scene creator did not open " + button->Name());
    }
  }
  fmt::print(stderr, "{} taps in the creators\n", creators.Taps());
  dev::PrintFigure("creator_category_worst_frame_ms", creators.Longest(), "ms");
  dev::PrintFigure("worst_frame_ms", std::max(stopwatch.Longest(), creators.Longest()), "ms");
  if (!game.TakeErrors().empty()) throw std::runtime_error("the engine reported errors");
}

const dev::Measurement kWorstFrame("worst_frame_ms", MeasureWorstFrame);

}  // namespace
}  // namespace lumo::bench
