#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/SequenceGames.h"
#include "objects/library/secrets/IOSewerDoor.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using minigames::IOMusicNoteTap;
using minigames::MusicNoteManager;

constexpr const char* kLid = "MusicXylophone/Lid";

struct ClassroomMusic : WithGuests {
  ClassroomMusic() : WithGuests("School_Classroom") { child.ScrollTo(room.Position("MusicXylophone").x); }

  MusicNoteManager& Row() { return room.Get<MusicNoteManager>("MusicXylophone/Bars"); }

  /// The path of the bar that carries this number.
  std::string BarOf(int number) {
    for (int bar = 1; bar <= 5; ++bar) {
      const std::string path = fmt::format("MusicXylophone/Bars/Bar{}", bar);
      if (room.Get<IOMusicNoteTap>(path).musicNoteNo == number) return path;
    }
    ADD_FAILURE() << "no bar has " << number;
    return {};
  }
  int LidState() { return room.Get<library::IOSewerDoor>(kLid).currentState; }
  float NumberAlpha(const std::string& bar) { return room.Get<SpriteRenderer>(bar + "/Number").color.a; }
  void PlayInOrder() {
    for (int number = 1; number <= 5; ++number) child.Tap(BarOf(number));
  }
};

TEST_F(ClassroomMusic, BarsStruckInTheirOrderOpenTheChestAndOneOutOfTurnShutsIt) {
  // Every bar has its own number, and the picture and note that go with it.
  std::vector<int> numbers;
  for (int bar = 1; bar <= 5; ++bar) {
    const auto& note = room.Get<IOMusicNoteTap>(fmt::format("MusicXylophone/Bars/Bar{}", bar));
    numbers.push_back(note.musicNoteNo);
    EXPECT_EQ(note.audioSource->clip.Key(), fmt::format("note {}", note.musicNoteNo));
    EXPECT_EQ(note.spriteRenderer->sprite.Guid(), fmt::format("school/music/Num{}", note.musicNoteNo));
    EXPECT_EQ(note.spriteRenderer->color.a, 0) << "numbers are hidden at rest";
  }
  std::ranges::sort(numbers);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5}));

  // The chest is shut and takes no tap before the tune is played.
  child.Tap(kLid);
  EXPECT_EQ(LidState(), 0);

  child.Tap(BarOf(1));
  EXPECT_EQ(room.TimesHeard("note 1"), 1);
  child.Wait(0.5F);
  EXPECT_GT(NumberAlpha(BarOf(1)), 0.3F) << "a struck bar shows its number";
  EXPECT_EQ(Row().NextNumber(), 2);
  child.Tap(BarOf(2));
  EXPECT_EQ(Row().NextNumber(), 3);
  child.Tap(BarOf(4));
  EXPECT_EQ(Row().NextNumber(), 1) << "out of turn, the row starts over";
  EXPECT_EQ(LidState(), 0);
  child.Wait(2.5F);
  PlayInOrder();
  child.Wait(0.8F);
  EXPECT_EQ(LidState(), 1) << "the whole tune opens the chest";
  EXPECT_EQ(Row().NextNumber(), 1);

  // A second later every number fades and every bar is back up, the one struck twice too.
  child.Wait(2.5F);
  for (int number = 1; number <= 5; ++number) {
    EXPECT_EQ(NumberAlpha(BarOf(number)), 0) << number;
    EXPECT_EQ(room.Get<IOMusicNoteTap>(BarOf(number)).currentState, 0) << number;
    EXPECT_EQ(room.Get<Animator>(BarOf(number)).CurrentState(), "anim0") << number;
  }
  child.Tap(BarOf(1));
  child.Tap(BarOf(1));
  child.Wait(2.5F);
  EXPECT_EQ(room.Get<IOMusicNoteTap>(BarOf(1)).currentState, 0) << "a bar struck twice rests up";
  EXPECT_EQ(LidState(), 0) << "a bar out of turn shuts the chest";

  // Nothing of the game is kept: after a visit the chest is found shut, with every bar up and new numbers dealt.
  PlayInOrder();
  child.Wait(1.5F);
  ASSERT_EQ(LidState(), 1);
  child.LeaveAndReturn();
  EXPECT_EQ(LidState(), 0);
  EXPECT_EQ(room.Count("MusicXylophone"), 1);
  for (int number = 1; number <= 5; ++number) {
    EXPECT_EQ(room.Get<IOMusicNoteTap>(BarOf(number)).currentState, 0) << number;
    EXPECT_EQ(NumberAlpha(BarOf(number)), 0) << number;
  }
  PlayInOrder();
  child.Wait(1);
  EXPECT_EQ(LidState(), 1) << "the tune plays anew after a visit";
}

}  // namespace
}  // namespace lumo
