#include "engine/Probe.h"
#include "engine/physics/Pendulum.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Colliders : public EngineTest {
 protected:
  Ref<Collider> Box(Vec3 position, Vec2 size) {
    auto& box = Make<Collider>();
    box.GetNode().SetPosition(position);
    box.SetSize(size);
    return box;
  }
};

TEST_F(Colliders, QueriesAnswerFrontFirstAndFollowAMoveAtOnce) {
  const auto back = Box({0, 0, 5}, {2, 2});
  const auto front = Box({0.5F, 0, -1}, {2, 2});
  const auto trigger = Box({0, 0, 2}, {2, 2});
  trigger->isTrigger = true;
  back->GetNode().SetLayer(Layer("Far"));
  EXPECT_THAT(CollidersAt({0, 0}), ElementsAre(front, trigger, back));
  EXPECT_THAT(CollidersTouching(*front, {.triggers = false}), ElementsAre(back));
  EXPECT_THAT(CollidersAt({0, 0}, {.layer = Layer("Far")}), ElementsAre(back));

  Node& cart = Node::Create("Cart");
  front->GetNode().SetParent(cart);
  cart.SetPosition({10, 0, 0});
  EXPECT_THAT(CollidersAt({10, 0}), ElementsAre(front));
  cart.SetActive(false);
  EXPECT_THAT(CollidersAt({10, 0}), IsEmpty());
  EXPECT_EQ(front->Bounds().Size(), Vec2(0));
}

TEST_F(Colliders, OnOneObjectTheOlderAnswersFirst) {
  Node& lamp = Node::Create("Lamp");
  const Ref<Collider> shade = lamp.Add<Collider>();
  const Ref<Collider> glow = lamp.Add<Collider>();
  shade->SetSize({2, 2});
  glow->SetSize({3, 3});
  EXPECT_LT(shade->Id(), glow->Id());
  EXPECT_THAT(CollidersAt({0, 0}), ElementsAre(shade, glow));
  EXPECT_LT(glow->Id(), Make<Collider>().Id());
}

TEST_F(Colliders, ShapesAreMoreThanTheirBounds) {
  auto& cup = Make<Collider>();
  cup.SetPoints({{-3, 3}, {-3, -3}, {3, -3}, {3, 3}, {2, 3}, {2, -2}, {-2, -2}, {-2, 3}});
  EXPECT_FALSE(cup.Contains({0, 0}));
  EXPECT_TRUE(cup.Contains({2.5F, 0}));

  auto& ball = Make<Collider>();
  ball.SetRadius(1.9F);
  EXPECT_FALSE(ball.Contains({1.5F, 1.5F}));
  EXPECT_FALSE(ball.Overlaps(cup));
  ball.SetOffset({0.3F, 0});
  EXPECT_TRUE(ball.Overlaps(cup));

  const auto plank = Box({0, 0, 0}, {7, 0.2F});
  EXPECT_TRUE(plank->Overlaps(cup));
  plank->GetNode().SetAngle(45);
  EXPECT_FALSE(plank->Contains({2, -2}));
}

TEST_F(Colliders, ARayDownMeetsTheNearestFirst) {
  const auto floor = Box({0, -5, -9}, {9, 2});
  const auto table = Box({0, -1, 3}, {2, 1});
  Box({5, 0, 0}, {2, 1});
  const auto hits = CastDown({0, 2}, 10);
  ASSERT_EQ(hits.size(), 2U);
  EXPECT_EQ(hits[0].collider, table);
  EXPECT_FLOAT_EQ(hits[0].distance, 2.5F);
  EXPECT_EQ(hits[1].collider, floor);
  EXPECT_EQ(CastDown({0, 2}, 3).size(), 1U);
}

TEST_F(Colliders, AContactIsReportedOnceWhenItBegins) {
  Box({0, 0, 0}, {1, 1})->GetNode().Add<Probe>();
  const auto ball = Box({0, 0, 0}, {1, 1});
  ball->reportsContacts = true;
  for (const float x : {5.0F, 0.5F, 0.2F, 5.0F, 0.0F}) {
    ball->GetNode().SetPosition({x, 0, 0});
    Step(3);
  }
  EXPECT_EQ(std::ranges::count(TakeJournal(), "contact"), 2);
}

TEST_F(Colliders, APendulumSwingsAboutItsAnchorAndComesToRest) {
  auto& lamp = Make<Pendulum>();
  lamp.anchor = {0, 2};
  lamp.Push(120);
  Wait(0.3F);
  EXPECT_GT(lamp.GetNode().Angle(), 10);
  EXPECT_LT(glm::distance(lamp.GetNode().ToWorld({0, 2, 0}), Vec3(0, 2, 0)), 1e-3F);
  Wait(15);
  EXPECT_NEAR(lamp.GetNode().Angle(), 0, 0.1F);
}

}  // namespace
}  // namespace lumo
