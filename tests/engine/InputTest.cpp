/*
 * Feeds raw presses, moves and lifts to the input service and checks which listener hears of them,
 * in what order and with what movement. Pad writes each event it gets to the journal, and the
 * tests compare the lines after Step has let a frame pass.
 */
#include "engine/Probe.h"
#include "engine/input/Input.h"
#include "engine/scene/Define.h"
#include "support/EngineTest.h"

namespace lumo {
namespace {

using testing::ElementsAre;

class Pad : public Component, public PointerListener {
  LUMO_COMPONENT(Pad, Component)

 public:
  bool TakesPointer(const PointerEventData& event) override { return event.position.x < right; }
  void OnPointerDown(const PointerEventData& event) override { Note("down", event); }
  void OnDrag(const PointerEventData& event) override { Note("drag", event); }
  void OnPointerUp(const PointerEventData& event) override { Note("up", event); }

  float right = 1000;

 private:
  void Note(std::string_view what, const PointerEventData& event) {
    Service<Journal>().lines.push_back(fmt::format("{} {} {} by {}", Name(), what, event.pointerId, event.delta.x));
  }
};

LUMO_DEFINE(Pad);

class Pointers : public EngineTest {
 protected:
  Pointers() { input.Listen(Make<Pad>(), PointerPriority::Scene); }

  Input& input = Service<Input>();
};

TEST_F(Pointers, AFrameBringsOneDragAndALiftCarriesItsLastMovement) {
  input.Press(Input::kMouse, {0, 0});
  input.Move(Input::kMouse, {2, 0});
  input.Move(Input::kMouse, {5, 0});
  // Two moves in one frame merge into one drag of 5, and the second frame, without movement, adds
  // none. The lift at 9 then carries 9 - 5 = 4, with the move to 6 folded in.
  Step(2);
  input.Move(Input::kMouse, {6, 0});
  input.Lift(Input::kMouse, {9, 0});
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("Pad down 0 by 0", "Pad drag 0 by 5", "Pad up 0 by 4"));
}

TEST_F(Pointers, AMouseDraggedOutOfTheWindowStopsAtItsEdge) {
  input.Press(Input::kMouse, {30, 0});
  // The lift is held at x = 0, hence -30 and not -530.
  input.Lift(Input::kMouse, {-500, 0});
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("Pad down 0 by 0", "Pad up 0 by -30"));
}

TEST_F(Pointers, IdsAreTheLowestFreeAndAnEleventhFingerIsIgnored) {
  for (int finger = 100; finger < 111; ++finger) input.Press(finger, {0, 0});
  Step();
  EXPECT_EQ(TakeJournal().size(), 10U);
  input.Lift(110, {0, 0});
  // Finger 103 was the fourth down and had id 3, so finger 200 gets 3. Lifting 110, the ignored
  // eleventh, reports nothing.
  input.Lift(103, {0, 0});
  input.Press(200, {0, 0});
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("Pad up 3 by 0", "Pad down 3 by 0"));
}

TEST_F(Pointers, AWidgetComesFirstAndKeepsThePointerItTook) {
  auto& widget = Node::Create("Widget").Add<Pad>();
  widget.right = 10;
  input.Listen(widget, PointerPriority::Widgets);
  input.Press(1, {5, 0});
  input.Press(2, {50, 0});
  // The lift at x = 50 lies outside the widget's 10, yet goes to it because it took the press.
  input.Lift(1, {50, 0});
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("Widget down 0 by 0", "Pad down 1 by 0", "Widget up 0 by 45"));
}

}  // namespace
}  // namespace lumo
