/*
 * Exercises the scene tree: component types, poses under parents, copying, destruction, scene
 * changes and messages. Probe components write their life cycle to the journal and count their
 * ticks, so a test sees which objects were reached and in what order. TakeJournal also empties the
 * journal, which is why some tests call it just to drop the lines of their own setup.
 */
#include <array>
#include <bit>
#include <tuple>

#include "engine/Probe.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Nodes = EngineTest;

// Components are told apart by their classes' tables, which must say what the language says of every pair.
TEST_F(Nodes, EveryComponentClassIsWhatItsTableSays) {
  const std::vector<const TypeInfo*> types = AllTypes();
  ASSERT_GT(types.size(), 100U);
  for (const TypeInfo* made : types) {
    // A class that cannot be created is skipped as an object but still serves as a type to test
    // others against.
    if (!made->create) continue;
    const std::unique_ptr<Component> component = made->create();
    for (const TypeInfo* type : types) {
      ASSERT_EQ(type->holds(*component), component->Type().IsA(*type))
          << made->qualifiedName << " " << type->qualifiedName;
    }
  }
}

TEST_F(Nodes, ReparentingKeepsTheWorldPoseUnderAnyScale) {
  for (const Vec3 scale : {Vec3(2, 2, 1), Vec3(-1, 1, 1), Vec3(0.5F, 0.5F, 0), Vec3(-3, -3, 0)}) {
    Node& holder = Node::Create("Holder");
    holder.SetPosition({4, -1, 3});
    holder.SetAngle(40);
    holder.SetLocalScale(scale);
    Node& cup = Node::Create("Cup");
    cup.SetPosition({1, 2, -5});
    cup.SetAngle(25);
    const Vec3 rim = cup.ToWorld({1, 1, 0});
    // The cup first goes under the scaled holder, then back to the root through the empty Ref.
    // Neither move may shift its rim or turn it, even where the holder mirrors or has a z scale of
    // 0.
    for (const Ref<Node>& parent : {Ref(holder), Ref<Node>()}) {
      cup.SetParent(parent);
      EXPECT_LT(glm::distance(cup.ToWorld({1, 1, 0}), rim), 1e-4F) << scale.x;
      EXPECT_NEAR(cup.Angle(), 25, 1e-3F);
    }
  }
}

TEST_F(Nodes, AMovedObjectHasThePoseBitForBitOfOnePutThereAtOnce) {
  const auto build = [](Vec3 holderAt, Vec3 cupAt) {
    Node& holder = Node::Create("Holder");
    holder.SetLocalPosition(holderAt);
    holder.SetLocalRotation(Euler({20, 35, 40}));
    holder.SetLocalScale({-1.5F, 2.2F, 0});
    Node& cup = Node::Create("Cup", holder);
    cup.SetLocalRotation(Euler({-10, 5, -25}));
    cup.SetLocalScale({0.3F, -0.7F, 1.1F});
    cup.SetLocalPosition(cupAt);
    Node& handle = Node::Create("Handle", cup);
    handle.SetLocalPosition({0.1F, 0.2F, -0.3F});
    return std::array<Ref<Node>, 3>{Ref(holder), Ref(cup), Ref(handle)};
  };
  // Comparing the raw bits is stricter than comparing floats, for which 0 and -0 are equal.
  const auto bits = [](const Ref<Node>& node) {
    return std::tuple(std::bit_cast<std::array<uint32_t, 16>>(node->Matrix()),
                      std::bit_cast<std::array<uint32_t, 4>>(node->Rotation()),
                      std::bit_cast<std::array<uint32_t, 3>>(node->Scale()));
  };
  const auto readAll = [&](const auto& nodes) {
    for (const Ref<Node>& node : nodes) bits(node);  // so that only a position is new after it
  };
  const Vec3 holderAt(4.1F, -1.3F, 3);
  const auto moved = build({1, 1, 1}, {1, 2, 3});
  readAll(moved);
  moved[0]->SetLocalPosition(holderAt);
  for (int step = 1; step <= 30; ++step) {
    // Reading all poses before the move means that anything remembered from the old position would
    // show up as a difference from the freshly built tree.
    readAll(moved);
    const Vec3 cupAt = Vec3(0.37F, -1.13F, 0.71F) * static_cast<float>(step) + Vec3(1e-3F, 0, -2e-4F);
    moved[1]->SetLocalPosition(cupAt);
    const auto atOnce = build(holderAt, cupAt);
    for (size_t i = 0; i < moved.size(); ++i) ASSERT_EQ(bits(moved[i]), bits(atOnce[i])) << moved[i]->Name() << step;
  }
}

TEST_F(Nodes, AFlatParentGivesNoNaNAndNobodyBecomesTheirOwnAncestor) {
  Node& holder = Node::Create("Holder");
  holder.SetLocalScale(Vec3(0));
  Node& cup = Node::Create("Cup");
  cup.SetParent(holder);
  cup.SetPosition({1, 2, 3});
  // The cup is already below the holder, so this call must change nothing, or the tree would
  // become a loop.
  holder.SetParent(cup);
  holder.SetLocalScale(Vec3(1));
  EXPECT_EQ(cup.Path(), "Holder/Cup");
  // A scale of 0 cannot be undone, so the x and y asked for are lost and come out as 0, while the
  // depth of 3 is kept.
  EXPECT_EQ(cup.Position(), Vec3(0, 0, 3));
  EXPECT_EQ(cup.Scale(), Vec3(1));
}

TEST_F(Nodes, ACopyRefersToItsOwnPartsAndWakesWhenFirstActivated) {
  auto& original = Make<Probe>();
  auto& part = Make<Probe>(original.GetNode());
  Node& outsider = Node::Create("Outsider");
  original.partner = part;
  original.others = {part.GetNode(), outsider};
  original.call = {part.GetNode(), "Tick"};
  TakeJournal();

  // References into the copied tree, the call's target included, must point at the copy's own
  // parts, while the outsider stays shared. Made inactive, the copy writes nothing to the journal
  // until SetActive, and then both parts are created before either is enabled.
  Probe& copy = Instantiate(original, {.active = false});
  EXPECT_THAT(TakeJournal(), IsEmpty());
  copy.call();
  EXPECT_EQ(copy.partner->count, 1);
  EXPECT_EQ(part.count, 0);
  EXPECT_THAT(copy.others, ElementsAre(copy.GetNode().Child(0), Ref(outsider)));

  copy.GetNode().SetActive(true);
  EXPECT_THAT(TakeJournal(), ElementsAre("create", "create", "enable", "enable"));
}

TEST_F(Nodes, DestructionWaitsForTheEndOfTheFrameOrItsDelay) {
  const Ref soon = Make<Probe>();
  const Ref child = Node::Create("Child", soon->GetNode());
  const Ref later = Node::Create("Later");
  soon->GetNode().Destroy();
  later->Destroy(0.5F);
  EXPECT_TRUE(child);
  Step();
  EXPECT_FALSE(soon || child);
  // At sixty steps a second, 0.5 s is 30 steps. The node is still there after 1 + 28 and gone
  // after one more.
  Step(28);
  EXPECT_TRUE(later);
  Step();
  EXPECT_FALSE(later);
}

TEST_F(Nodes, WhatIsKeptOutlivesItsScene) {
  Node& root = Node::Create("Root");
  const Ref manager = Node::Create("Manager", root);
  const Ref prop = Node::Create("Prop", root);
  // The manager hangs below a root that goes with its scene, so keeping it must also save it from
  // its parent's end.
  KeepAcrossScenes(*manager);
  UnloadScene(ActiveScene());
  Step();
  EXPECT_FALSE(prop);
  EXPECT_EQ(FindNode("Manager"), manager);
}

TEST_F(Nodes, MessagesGoUpOrDownAndCarryTheirArgument) {
  auto& top = Make<Probe>();
  Node& middle = Node::Create("Middle", top.GetNode());
  auto& bottom = Make<Probe>(middle);
  EXPECT_FALSE(middle.Send("Tick"));
  EXPECT_TRUE(middle.SendUp("Tick"));
  // Sending down starts at the node itself, so the top has two ticks, one from each direction, and
  // the bottom one. Middle has no component that answers, hence the plain Send's false.
  EXPECT_TRUE(top.GetNode().SendDown("Tick"));
  EXPECT_EQ(top.count, 2);
  EXPECT_EQ(bottom.count, 1);
  TakeJournal();
  middle.SendDown("Note", 7);
  EXPECT_THAT(TakeJournal(), ElementsAre("7"));
}

}  // namespace
}  // namespace lumo
