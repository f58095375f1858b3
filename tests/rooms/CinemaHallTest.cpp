// The cinema hall: a screen that plays its own films in turn, and seats that show whoever sits in them as a dark
// figure with their own hair.

#include "engine/render/SpriteRenderer.h"
#include "engine/video/VideoPlayer.h"
#include "objects/care_home/balcony_cinema/MovieTheatre.h"
#include "rooms/Guests.h"

namespace lumo {
namespace {

using care_home::IOMovieTheatreChair;
using care_home::IOMovieTheatreScreen;

// Has guests to seat, and reads the seats by number and the visibility of a character by opacity.
struct CinemaHall : WithGuests {
  CinemaHall() : WithGuests("Cinema_Hall") {}

  IOMovieTheatreScreen& Screen() { return room.Get<IOMovieTheatreScreen>("Screen"); }
  IOMovieTheatreChair& Seat(int n) { return room.Get<IOMovieTheatreChair>(fmt::format("HallRow/Seat{}", n)); }
  // The figure belongs to the seat and not to the character, so it is asked of the seat by number.
  bool FigureShown(int n) { return Seat(n).silhouette->IsActive(); }

  /// How much of someone can be seen: the opacity of their most opaque picture.
  float Seen(std::string_view name) {
    // Starts at zero, so someone without a single picture counts as unseen. Opacities of 0, 0.4
    // and 1 give 1, and a result of 0 means that every picture is fully transparent.
    float most = 0;
    for (const Ref<SpriteRenderer>& picture : room.Find(name).GetAllInChildren<SpriteRenderer>()) {
      // A renderer without a sprite draws nothing, so its opacity must not make a hidden character
      // count as seen.
      if (picture->sprite) most = std::max(most, picture->color.a);
    }
    return most;
  }
};

struct CinemaScreen : GameTest {
  // The short wait lets the screen get its first film going before a test looks at it.
  CinemaScreen() : GameTest("Cinema_Hall") { child.Wait(0.1F); }
  IOMovieTheatreScreen& Screen() { return room.Get<IOMovieTheatreScreen>("Screen"); }
};

TEST_F(CinemaScreen, PlaysTwoOfItsFilmsInTurnWithTheirSoundAndATapSkips) {
  IOMovieTheatreScreen& screen = Screen();
  // Fatal, because the lines below index both films.
  ASSERT_EQ(screen.Clips().size(), 2U);
  EXPECT_NE(screen.Clips()[0], screen.Clips()[1]);
  // With two films the turn goes from index 1 to 0 at the tap and back to 1 when that film ends.
  EXPECT_EQ(screen.Showing(), screen.Clips()[1]) << "it starts on the second film it took";
  EXPECT_TRUE(screen.videoPlayer->IsPlaying());
  EXPECT_TRUE(screen.Get<AudioSource>()->IsPlaying()) << "with its tune";
  EXPECT_FALSE(screen.loadingPanel->IsActive());

  child.Tap("Screen");
  EXPECT_EQ(screen.Showing(), screen.Clips()[0]);
  child.Wait(0.2F);
  EXPECT_FALSE(screen.loadingPanel->IsActive());
  EXPECT_TRUE(screen.videoPlayer->IsPlaying());

  // At the end of a film the other one follows.
  child.Wait(screen.videoPlayer->Length() + 0.3F);
  EXPECT_EQ(screen.Showing(), screen.Clips()[1]);
  EXPECT_TRUE(screen.videoPlayer->IsPlaying());
  const Vec3 place = screen.Position();
  child.Drag("Screen", {20, -6});
  EXPECT_EQ(screen.Position(), place) << "it cannot be carried off";
}

TEST_F(CinemaScreen, DropsAFilmThatIsNeverReadyAndTakesTheLoadingCardAway) {
  IOMovieTheatreScreen& screen = Screen();
  // Taken before the tap, as this is the film that has to remain once the other is dropped.
  const Film good = screen.Showing();
  // An address that is no web address is never loaded.
  screen.videoPlayer->url = "nowhere";
  child.Tap("Screen");
  // The bad address is in place only during the tap, so that it spoils the film the tap turns to
  // and not the one that is played afterwards.
  screen.videoPlayer->url.clear();
  // Has to be read before the timeout, after which this film is no longer among the clips.
  const Film bad = screen.Showing();
  EXPECT_TRUE(screen.loadingPanel->IsActive());
  child.Wait(IOMovieTheatreScreen::kPrepareTimeout + 0.5F);
  EXPECT_FALSE(screen.loadingPanel->IsActive());
  ASSERT_EQ(screen.Clips().size(), 1U);
  EXPECT_EQ(screen.Clips()[0], good);
  EXPECT_NE(bad, good);
  EXPECT_EQ(screen.Showing(), good);
  EXPECT_TRUE(screen.videoPlayer->IsPlaying());
  // With one film left, a tap changes nothing.
  const float time = screen.videoPlayer->Time();
  child.Tap("Screen");
  EXPECT_GE(screen.videoPlayer->Time(), time);
  EXPECT_TRUE(screen.videoPlayer->IsPlaying());
}

TEST_F(CinemaHall, ASeatedCharacterIsADarkFigureWithTheirHairUntilTheSeatIsTouched) {
  auto& finn = Invite("Finn", 18, "KidsTab");
  child.Drag("Finn", "HallRow/Seat2");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Finn", "HallRow"));
  // He is still in the room and in the row, but with every picture transparent; the seat's figure
  // stands in for him.
  EXPECT_EQ(Seen("Finn"), 0);
  EXPECT_TRUE(FigureShown(2));
  EXPECT_FALSE(FigureShown(1));
  EXPECT_EQ(Seat(2).frontHair->sprite, finn.skinData.hairHandler.hairWear->sprite) << "his own hair's shape";
  EXPECT_EQ(Seat(2).frontHair->color, (Color{0, 0, 0, 1}));

  // The first pass leaves and returns, the second relaunches. Each time the seat has to hide him
  // and show the figure again, without a second Finn appearing.
  for (int visit = 1; visit <= 2; ++visit) {
    if (visit == 1) child.LeaveAndReturn();
    if (visit == 2) child.Relaunch();
    child.Wait(1);
    EXPECT_EQ(room.Count("Finn"), 1) << visit;
    EXPECT_TRUE(room.IsIn("Finn", "HallRow")) << visit;
    EXPECT_EQ(Seen("Finn"), 0) << visit;
    EXPECT_TRUE(FigureShown(2)) << visit;
  }

  // The seat's cushion, below him, gives him back and lifts him out.
  const Vec2 cushion = Seat(2).Position() + Vec3(0, -0.9F, 0);
  // Makes sure that the finger will meet the seat and not the character, or the drag would test
  // the same thing as grabbing him directly.
  ASSERT_EQ(room.FrontAt(cushion), &Seat(2));
  child.Drag(cushion, {12, -6.5F});
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("Finn", "HallRow"));
  EXPECT_NEAR(room.Position("Finn").x, 12, 0.5F);
  EXPECT_EQ(Seen("Finn"), 1);
  EXPECT_FALSE(FigureShown(2));
}

TEST_F(CinemaHall, SomeoneGrabbedOffASeatIsSeenAgainAndSeatsTakeOnlyPeople) {
  Invite("Mia", 24, "KidsTab");
  child.Drag("Mia", "HallRow/Seat4");
  child.Wait(1);
  ASSERT_TRUE(FigureShown(4));
  // Here she is grabbed herself, not by way of the seat, and the seat must still notice that she
  // has gone.
  child.Drag("Mia", {36, -6.5F});
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("Mia", "HallRow"));
  EXPECT_EQ(Seen("Mia"), 1);
  EXPECT_FALSE(FigureShown(4));

  child.Drag("Popcorn", "HallRow/Seat5");
  child.Wait(1);
  EXPECT_FALSE(room.IsIn("Popcorn", "HallRow"));
  // Being refused is not enough: the seat must not show a figure for something that never sat
  // down.
  EXPECT_FALSE(FigureShown(5));
}

TEST_F(CinemaHall, TheStarHidesAGoldenTicketThatLightsTheSlotAndStaysInIt) {
  child.Tap("StarPlaque/Lid");
  child.Wait(0.6F);
  // Read after the plaque was opened, so that sounds made up to then are left out of the count.
  const int chimes = room.TimesHeard("chime");
  child.Drag("BlueTicket", "HallTicketSlot");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("BlueTicket", "HallTicketSlot"));
  EXPECT_EQ(Playing("HallTicketSlot"), "anim0") << "a blue ticket is not its own";
  // The slot is emptied first, so that the golden ticket does not meet an occupied one.
  child.Drag("BlueTicket", {15, -7});
  child.Drag("GoldenTicket", "HallTicketSlot");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("GoldenTicket", "HallTicketSlot"));
  EXPECT_EQ(Playing("HallTicketSlot"), "anim1");
  // Two tickets were put in, and the count has to rise by exactly two although only the golden one
  // lit the slot.
  EXPECT_EQ(room.TimesHeard("chime"), chimes + 2);

  child.LeaveAndReturn();
  child.Wait(1);
  EXPECT_EQ(room.Count("GoldenTicket"), 1);
  EXPECT_TRUE(room.IsIn("GoldenTicket", "HallTicketSlot"));
  EXPECT_EQ(Playing("HallTicketSlot"), "anim1");
}

// A fixture of its own, because the lobby's slot answers to the blue ticket, which the hall's slot
// does not light for.
struct CinemaLobby : WithGuests {
  CinemaLobby() : WithGuests("Cinema_Lobby") {}
};

TEST_F(CinemaLobby, ItsNumberedTicketsOpenTheGateAndTheBlueOneLightsTheSlot) {
  child.PickUp("BlueTicket");
  child.CarryTo("MiniGate");
  child.Wait(0.5F);
  EXPECT_EQ(Playing("MiniGate"), "anim1");
  // The ticket is still held here, so the gate has to close because it was carried away and not
  // because it was let go.
  child.CarryTo({14, -6.8F});
  child.Wait(0.5F);
  EXPECT_EQ(Playing("MiniGate"), "anim0");
  child.LetGo();

  child.Drag("Ticket", "LobbyTicketSlot");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("Ticket", "LobbyTicketSlot"));
  // The plain ticket is accepted and stays in the slot, but does not light it.
  EXPECT_EQ(Playing("LobbyTicketSlot"), "anim0");
  child.Drag("Ticket", {9, -6.8F});
  child.Drag("BlueTicket", "LobbyTicketSlot");
  child.Wait(1);
  ASSERT_TRUE(room.IsIn("BlueTicket", "LobbyTicketSlot"));
  EXPECT_EQ(Playing("LobbyTicketSlot"), "anim1");
  child.LeaveAndReturn();
  child.Wait(1);
  EXPECT_EQ(room.Count("BlueTicket"), 1);
  EXPECT_TRUE(room.IsIn("BlueTicket", "LobbyTicketSlot"));
  EXPECT_EQ(Playing("LobbyTicketSlot"), "anim1");
}

}  // namespace
}  // namespace lumo
