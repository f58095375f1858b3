/*
 * Turns lines of text into calls on the Child, the Room and the snapshot functions. PlayScript
 * strips each line, launches the game if the script does not open a place first, and hands the
 * line to a ScriptPlayer, which plays the first step whose pattern fits the whole line. Arguments
 * that name a place go through Place, so a point and a name work alike in them. Any exception from
 * a step ends the script as a PlayError that names the line.
 */
#include "play/Script.h"

#include <regex>
#include <sstream>

#include "core/entities/IObject.h"
#include "play/Child.h"
#include "play/Room.h"
#include "play/Snapshot.h"

namespace lumo::play {

// Nothing ties this text to the patterns in ScriptPlayer's constructor, so a step that is added or
// changed there must be changed here by hand.
const std::string_view kScriptHelp =
    R"(A script has one step a line. AT is an object's name or path, or x,y in the world.
  open ID              go to a room or menu          wait SECONDS
  tap AT                                             back
  drag AT to AT        scrolls as needed             return       leave the room and come back
  pick AT / carry AT / drop   a drag in three parts  relaunch [at CLOCK]   CLOCK as for --clock
  down N AT / move N AT / up N   bare finger N       shot FILE [whole] [colliders]
  scroll AT                                          dump         the scene's objects as JSON, hidden ones too
  where AT (the pixel to touch, from the top left)   inspect AT   one object's components and fields, as JSON
  spawn GUID at x,y                                  time         the game's clock, as 2026-12-24T18:00:05 Thursday
  watch [closely]      fail at anything lost, doubled or stuck; closely, count what a touch made as the child's
                       (a drink in a dispenser's tray, say) even where the game does not
  # a comment)";

std::optional<DateTime> ParseClock(std::string_view text) {
  static const std::regex kClock(R"((\d{4}-\d\d-\d\d)(?:[T ](\d\d:\d\d)(:\d\d)?)?)");
  std::cmatch parts;
  if (!std::regex_match(text.begin(), text.end(), parts, kClock)) return std::nullopt;
  // Missing parts are filled in first, so "2026-12-24T18:00" becomes "2026-12-24 18:00:00", the
  // form that ToString writes and the check below compares with.
  const std::string written = fmt::format("{} {}{}", parts[1].str(), parts[2].matched ? parts[2].str() : "00:00",
                                          parts[3].matched ? parts[3].str() : ":00");
  const std::optional<DateTime> clock = DateTime::Parse(written);
  // The calendar would carry the 31st of June over into July.
  return clock && clock->ToString() == written ? clock : std::nullopt;
}

std::string ClockText(DateTime clock) {
  // Weekday counts from Sunday as 0, so the order of these names matters.
  static constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                                "Thursday", "Friday", "Saturday"};
  std::string text = clock.ToString();
  text[text.find(' ')] = 'T';
  return fmt::format("{} {}", text, kWeekdays.at(clock.Weekday()));
}

namespace {

using Words = std::smatch;

// The whole text must fit, so "3.5,-2" is a point, while a name that only contains a comma is not.
// One space may follow the comma.
std::optional<Vec2> PointIn(const std::string& text) {
  static const std::regex kPoint(R"((-?[\d.]+(?:e-?\d+)?), ?(-?[\d.]+(?:e-?\d+)?))");
  Words point;
  if (!std::regex_match(text, point, kPoint)) return std::nullopt;
  return Vec2(std::stof(point[1]), std::stof(point[2]));
}

// A text that reads as a point is never looked up as a name.
At Place(const std::string& text) {
  const std::optional<Vec2> point = PointIn(text);
  return point ? At(*point) : At(text);
}

/// What a finger would touch at a point; else the object of that name, a hidden one if no other has it.
Node& Inspected(const std::string& text) {
  if (const std::optional<Vec2> point = PointIn(text)) {
    const Ref<core::IObject> front = Room::FrontAt(*point);
    if (!front) throw PlayError(fmt::format("nothing is at {}", text));
    return front->GetNode();
  }
  // Active objects come first, so a hidden namesake cannot take the place of a visible one; if
  // neither exists, Find throws.
  return Room::Has(text) ? Room::Find(text) : Room::Find(text, Search::All);
}

DateTime ClockOf(const std::string& text) {
  const std::optional<DateTime> clock = ParseClock(text);
  if (!clock) throw PlayError(fmt::format("a clock is written like 2026-12-24T18:00, not {}", text));
  return *clock;
}

}  // namespace

// The words handed to `play` are the groups of `form`: 0 is the whole line, 1 the first argument,
// and an optional group may be unmatched.
struct ScriptPlayer::Step {
  std::regex form;
  std::function<void(const Words&)> play;
};

// The steps hold references to this player, the game and the stream, so the game and the stream
// must outlive the player, and the steps belong to this very object.
ScriptPlayer::ScriptPlayer(Game& game, std::ostream& out) : child(game) {
  using std::regex;
  // The groups before " to " and " at " are greedy, so a line is split at the last of them. The
  // file name in `shot` is lazy instead, so that "shot a.png whole" saves a.png and reads "whole"
  // as the option.
  steps = {
      {regex("watch( closely)?"),
       [&](const Words& w) {
         // A second `watch` replaces the first. The old Watchman is destroyed before the new one
         // is made, so its destructor cannot clear the observer that the new one sets.
         watchman.emplace(game, w[1].matched ? Watchman::Counting::AlsoWhatTouchesMake : Watchman::Counting::AsTheGame);
       }},
      {regex("open (.+)"), [&](const Words& w) { game.Open(w[1]); }},
      {regex("tap (.+)"), [&](const Words& w) { child.Tap(Place(w[1])); }},
      {regex("drag (.+) to (.+)"), [&](const Words& w) { child.Drag(Place(w[1]), Place(w[2])); }},
      {regex("pick (.+)"), [&](const Words& w) { child.PickUp(Place(w[1])); }},
      {regex("carry (.+)"), [&](const Words& w) { child.CarryTo(Place(w[1])); }},
      {regex("drop"), [&](const Words&) { child.LetGo(); }},
      {regex(R"(down (\d+) (.+))"), [&](const Words& w) { child.Down(std::stoi(w[1]), Place(w[2])); }},
      {regex(R"(move (\d+) (.+))"), [&](const Words& w) { child.Move(std::stoi(w[1]), Place(w[2])); }},
      {regex(R"(up (\d+))"), [&](const Words& w) { child.Up(std::stoi(w[1])); }},
      {regex("scroll (.+)"), [&](const Words& w) { child.ScrollTo(Place(w[1]).Middle().x); }},
      {regex("spawn (.+) at (.+)"), [&](const Words& w) { Room::Spawn(w[1], Place(w[2]).Middle()); }},
      {regex(R"(wait ([\d.]+))"), [&](const Words& w) { child.Wait(std::stof(w[1])); }},
      {regex("back"), [&](const Words&) { child.Back(); }},
      {regex("return"), [&](const Words&) { child.LeaveAndReturn(); }},
      {regex("relaunch( at (.+))?"),
       [&](const Words& w) {
         // The time is set before the relaunch so that the new launch can start from it. Without
         // "at", the launch time stays as it was.
         if (w[1].matched) game.environment.launchTime = ClockOf(w[2]);
         child.Relaunch();
       }},
      {regex("dump"), [&](const Words&) { out << Room::Dump().Dump() << '\n'; }},
      {regex("inspect (.+)"), [&](const Words& w) { out << Room::Inspect(Inspected(w[1])).Dump() << '\n'; }},
      {regex("time"), [&](const Words&) { out << ClockText(Now()) << '\n'; }},
      {regex("where (.+)"),
       [&](const Words& w) {
         const Vec2 pixel = Child::PixelOf(Place(w[1]));
         // The pixel's y counts from the bottom, and the output from the top: on a screen 720
         // high, a y of 700 is printed as 20.
         out << std::lround(pixel.x) << ' ' << std::lround(Env().screenSize.y - pixel.y) << '\n';
       }},
      {regex("shot (.+?)( whole)?( colliders)?"),
       [&](const Words& w) { SavePng(SnapshotScene({Env().screenSize, w[2].matched, w[3].matched}), w[1]); }},
  };
}

// Defaulted here because the header only declares Step, and destroying the vector needs its full
// definition.
ScriptPlayer::~ScriptPlayer() = default;

void ScriptPlayer::Play(const std::string& line) {
  Words words;
  // The search stops at the first match, so `words` still holds that step's groups. They point
  // into `line`, which must live until the step has been played.
  const auto step = std::ranges::find_if(steps, [&](const Step& s) { return std::regex_match(line, words, s.form); });
  if (step == steps.end()) throw PlayError("no such step");
  step->play(words);
}

void PlayScript(Game& game, std::string_view script, std::ostream& out) {
  ScriptPlayer player(game, out);
  std::istringstream lines{std::string(script)};
  bool begun = false;
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Blank lines and comments count too, so the number in an error is that of the line in the
    // script.
    ++number;
    // A '#' starts a comment only at the start of the line or after a space, and only if a space
    // or the end follows. "tap Cup#2" stays whole, while "tap Cup # the left one" becomes "tap
    // Cup".
    static const std::regex kPadding(R"(^\s+|(^|\s+)#( .*)?$|\s+$)");
    line = std::regex_replace(line, kPadding, "");
    if (line.empty()) continue;
    // The order of these tests matters: a `watch` must not count as the first step, so that a
    // Watchman can be in place before the game is launched or a place opened.
    if (!line.starts_with("watch") && !std::exchange(begun, true) && !line.starts_with("open ")) game.Launch();
    try {
      player.Play(line);
    } catch (const std::exception& error) {
      // Catches every standard exception, so a number too large for std::stoi is reported with its
      // line as well.
      throw PlayError(fmt::format("line {} ({}): {}", number, line, error.what()));
    }
  }
}

}  // namespace lumo::play
