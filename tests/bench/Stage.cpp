/*
 * Sets up the loads that the benches measure: a game on a scripted device, a choice of rooms by
 * how much in them can be touched, and rooms filled with characters or loose copies. Filling,
 * scattering and picking up work on whichever room is open, so one must be opened first. Fingers
 * presses its pointers down once and never lifts them; each later step moves them all and then
 * advances the game by one. Too few people or things to hold throws, so that no figure comes from
 * a lighter load than asked for.
 */
#include "Stage.h"

#include "characters/CharacterBehaviour.h"
#include "core/entities/IObject.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/system/Random.h"
#include "palette/CharacterPalette.h"
#include "play/Child.h"
#include "play/Room.h"
#include "play/ScriptedEnvironment.h"
#include "play/Town.h"

namespace lumo::bench {
namespace {

using play::Room;

constexpr float kSettleSeconds = 3;

/// The people that the room's drawer offers, adults and then kids.
std::vector<std::string> Cast() {
  const auto drawer = palette::CharacterPalette::Of(Room::Hub());
  if (!drawer) throw std::runtime_error("the room has no drawer of people");
  std::vector<std::string> cast;
  for (const int group : {0, 1}) std::ranges::copy(drawer->database.GetTab(group).characters, std::back_inserter(cast));
  return cast;
}

}  // namespace

play::Game MakeGame(const std::string& dataDir) {
  Environment environment = play::ScriptedEnvironment(dataDir);
  environment.recordsRestoredPerFrame.reset();  // as fast as the machine allows, as the program restores
  return play::Game(environment);
}

// Leaves the last room open. Comparisons are strict, so the first room wins a tie: with 5, 9, 9
// and 3 touchables the second is busiest and the fourth quietest.
Survey SurveyRooms(play::Game& game) {
  Survey survey;
  std::size_t most = 0;
  std::size_t fewest = SIZE_MAX;
  for (const std::string& room : play::AllRooms()) {
    game.Open(room);
    const std::size_t touchables = Room::Touchables().size();
    if (touchables > most) survey.busiest = room;
    if (touchables < fewest) survey.quietest = room;
    most = std::max(most, touchables);
    fewest = std::min(fewest, touchables);
    survey.rooms.push_back(room);
  }
  if (survey.rooms.empty()) throw std::runtime_error("there are no rooms");
  return survey;
}

void FillWithCharacters(play::Game& game, int characters) {
  const auto present = [] { return FindAllOfType<characters::CharacterBehaviour>(); };
  std::vector<std::string> cast = Cast();
  // People already in the room leave the cast, so nobody is brought in twice.
  for (const auto& character : present()) std::erase(cast, character->GetNode().TemplateId());
  const Rect view = Camera::Main()->View();
  const int missing = characters - static_cast<int>(present().size());
  for (int i = 0; i < missing && i < static_cast<int>(cast.size()); ++i) {
    // Each newcomer gets the middle of an equal share of the view's width: with ten missing, at
    // 0.05, 0.15 and so on to 0.95 of it.
    const float x = Lerp(view.min.x, view.max.x, (static_cast<float>(i) + 0.5F) / static_cast<float>(missing));
    Room::Spawn(cast[i], {x, view.Center().y});
  }
  game.Wait(kSettleSeconds);
  if (static_cast<int>(present().size()) < characters) throw std::runtime_error("the cast is too small");
}

void Scatter(play::Game& game, const std::string& guid, int copies) {
  const Rect extent = Room::Hub().Extent();
  const Rect view = Camera::Main()->View();
  RandomGenerator random;
  for (int i = 0; i < copies; ++i) {
    // At least one unit inside the room's sides, and in the upper half of the current view, so
    // that the copies fall into place.
    Room::Spawn(guid,
                {random.Range(extent.min.x + 1, extent.max.x - 1), random.Range(view.Center().y, view.max.y - 1)});
  }
  game.Wait(kSettleSeconds);
}

Fingers::Fingers(play::Game& game, int count) : game(game) {
  std::vector<Ref<core::IObject>> things = Room::Touchables();
  const Vec2 middle = Camera::Main()->View().Center();
  const auto distance = [&](const Ref<core::IObject>& thing) { return glm::distance(Vec2(thing->Position()), middle); };
  std::ranges::sort(things, {}, distance);
  Input& input = Service<Input>();
  for (const Ref<core::IObject>& thing : things) {
    if (Count() == count) break;
    const Vec2 pixel = play::Child::PixelOf(*thing);
    const Vec2 screen = Env().screenSize;
    if (pixel.x < 0 || pixel.y < 0 || pixel.x > screen.x || pixel.y > screen.y) continue;
    // Count() is the number of things held so far, so it serves as the next free pointer index
    // until push_back raises it.
    input.Press(Count(), pixel);
    starts.push_back(pixel);
    game.Step();
  }
  if (Count() < count) throw std::runtime_error("there are too few things in view to hold");
  game.Wait(0.5F);
}

void Fingers::Step() {
  constexpr float kRadius = 90;  // pixels
  constexpr float kTurnPerFrame = 0.06F;
  const Vec2 screen = Env().screenSize;
  Input& input = Service<Input>();
  for (int finger = 0; finger < Count(); ++finger) {
    // Subtracting the finger's starting angle below makes the offset zero at frame 0, so the
    // circle passes through the point of the press. Finger 0 circles a point 90 pixels left of its
    // start, and a turn takes about 105 frames (2 pi / 0.06).
    const float angle = static_cast<float>(frame) * kTurnPerFrame + static_cast<float>(finger);
    const Vec2 pixel = starts[finger] + kRadius * Vec2(std::cos(angle) - std::cos(static_cast<float>(finger)),
                                                       std::sin(angle) - std::sin(static_cast<float>(finger)));
    // Clear of the edges, where a held thing would scroll the room.
    input.Move(finger, glm::clamp(pixel, screen * 0.12F, screen * 0.88F));
  }
  ++frame;
  game.Step();
}

}  // namespace lumo::bench
