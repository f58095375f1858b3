/*
 * Builds small node trees and checks state switching, hierarchy searches, the pose record and the
 * text helpers against them. In the state test every state node writes into a diary on its owner,
 * so the order of calls can be read from one string. The searches are compared by address, and the
 * pose goes out to JSON text and back.
 */
#include "core/TransformExtension.h"
#include "core/Utilities.h"
#include "core/systems/StateManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"
#include "support/EngineTest.h"

namespace lumo::core {
namespace {

using testing::ElementsAre;
using Helpers = EngineTest;

class Moody : public Component, public StateManagerDelegate {
  LUMO_COMPONENT(Moody, Component)

 public:
  std::vector<std::string> GetStates() const override { return {"Glad", "Sad"}; }
  std::string diary;
};
LUMO_DEFINE(Moody);

class Mood : public IState {
  LUMO_COMPONENT(Mood, IState)

 public:
  void OnEnter(const Ref<IState>& /*prevState*/) override { GetNode().GetInParents<Moody>()->diary += "+" + Name(); }
  void OnExit(const Ref<IState>& /*nextState*/) override { GetNode().GetInParents<Moody>()->diary += "-" + Name(); }
};
LUMO_DEFINE(Mood);

TEST_F(Helpers, AStateIsLeftBeforeTheNextIsEnteredAndAnUnknownOneLeavesNone) {
  Moody& owner = Make<Moody>();
  Node& states = Node::Create("States", owner.GetNode());
  for (const std::string& name : owner.GetStates()) Node::Create(name, states).Add<Mood>();
  StateManager& machine = owner.GetNode().Add<StateManager>();
  ASSERT_TRUE(machine.Ready());
  // Asking for Glad twice enters it once. Sad makes Glad leave first. Cross matches no state node,
  // so Sad is left and nothing is entered.
  for (const char* name : {"Glad", "Glad", "Sad", "Cross"}) machine.SetState(name);
  EXPECT_EQ(owner.diary, "+Glad-Glad+Sad-Sad");
  EXPECT_FALSE(machine.currentState);

  const std::string uid = machine.UID();
  EXPECT_EQ(machine.UID(), uid);
  EXPECT_NE(owner.GetNode().Add<StateManager>().UID(), uid);
}

TEST_F(Helpers, SearchesTakeChildrenFirstAndSkipWhatIsExcludedOrHidden) {
  Node& root = Node::Create("Root");
  Collider& shelf = FetchComponentInChild<Collider>(root, "Shelf");
  Collider& deepCup = FetchComponentInChild<Collider>(shelf.GetNode(), "Cup");
  Collider& cup = FetchComponentInChild<Collider>(root, "Cup");
  EXPECT_EQ(&FetchComponentInChild<Collider>(root, "Cup"), &cup);
  // The root's own collider must turn up in neither component search. The hidden cup is still
  // found by the name search and by the search through all children, but not by the immediate one.
  root.Add<Collider>();
  cup.GetNode().SetActive(false);

  // The direct child comes first, although the deeper cup was made earlier and sits under an
  // earlier sibling.
  EXPECT_THAT(FindAllDeepChildren(root, "Cup"), ElementsAre(&cup.GetNode(), &deepCup.GetNode()));
  EXPECT_THAT(GetComponentsInChildren<Collider>(root, std::vector{Ref(shelf.GetNode())}), ElementsAre(&cup));
  EXPECT_THAT(GetImmediateIEntities<Collider>(root), ElementsAre(&shelf));
}

TEST_F(Helpers, APoseComesBackFromItsRecord) {
  Node& original = Node::Create("Original");
  original.SetLocalPosition({1, 2, 3});
  original.SetLocalScale({-2, 2, 0});
  original.SetLocalAngle(30);
  Node& copy = Node::Create("Copy");
  TransformExtension::FromJSON(copy, *Json::Parse(TransformExtension::ToJSON(original).Dump()));
  EXPECT_EQ(copy.LocalPosition(), original.LocalPosition());
  EXPECT_EQ(copy.LocalScale(), original.LocalScale());
  EXPECT_NEAR(copy.LocalAngle(), 30, 0.01F);
}

TEST(Texts, DotsGoRoundAndOnlyWholeNumbersAreTimes) {
  for (const auto& [dots, next] : {std::pair("", "."), {".", ".."}, {"..", "..."}, {"...", ""}, {"wait", "."}}) {
    EXPECT_EQ(GetIncreasingDots(dots), next);
  }
  // Text that is empty or only starts with a number yields the fallback, here 7.
  for (const auto& [text, seconds] : {std::pair("86400", 86400), {"-5", -5}, {"", 7}, {"12 o'clock", 7}}) {
    EXPECT_EQ(ToUnixTime(FromUnixTime(text, FromUnixTime(7))), seconds) << text;
  }
}

}  // namespace
}  // namespace lumo::core
