/*
 * Checks the queries on colliders, their shapes, rays, contacts and a pendulum. Most tests place a
 * few boxes and compare the answer with one worked out by hand. The large one makes hundreds of
 * random colliders and compares the grid's answers with a plain scan after each batch of changes.
 * Queries have to be right at once, without a Step between a change and the question, whereas
 * contacts and the pendulum need steps to go by.
 */
#include <random>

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
  // Smaller z is nearer the front, so the order is -1, 2, 5, whatever the order of creation.
  EXPECT_THAT(CollidersAt({0, 0}), ElementsAre(front, trigger, back));
  EXPECT_THAT(CollidersTouching(*front, {.triggers = false}), ElementsAre(back));
  EXPECT_THAT(CollidersAt({0, 0}, {.layer = Layer("Far")}), ElementsAre(back));

  Node& cart = Node::Create("Cart");
  front->GetNode().SetParent(cart);
  cart.SetPosition({10, 0, 0});
  // The front box kept its place at 0.5 when it joined the cart, so it is now centred on 10.5 and
  // covers 9.5 to 11.5. Nobody moved the collider itself: the change comes from its parent.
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
  // A U with walls and a floor 1 thick, so its bounds include a hollow in which (0, 0) lies.
  cup.SetPoints({{-3, 3}, {-3, -3}, {3, -3}, {3, 3}, {2, 3}, {2, -2}, {-2, -2}, {-2, 3}});
  EXPECT_FALSE(cup.Contains({0, 0}));
  EXPECT_TRUE(cup.Contains({2.5F, 0}));

  auto& ball = Make<Collider>();
  ball.SetRadius(1.9F);
  // The point is about 2.12 from the centre, inside the ball's bounds but outside its radius of
  // 1.9. The ball also fits between the walls at -2 and 2, until the offset takes its edge to 2.2.
  EXPECT_FALSE(ball.Contains({1.5F, 1.5F}));
  EXPECT_FALSE(ball.Overlaps(cup));
  ball.SetOffset({0.3F, 0});
  EXPECT_TRUE(ball.Overlaps(cup));

  const auto plank = Box({0, 0, 0}, {7, 0.2F});
  // The plank reaches 3.5 to each side, so no corner of either shape lies within the other. The
  // overlap shows only where their edges cross.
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
  // From y = 2 down to the table's top at -0.5. The floor's top, at -4, is 6 away, so a ray of
  // length 3 misses it. The floor has the smaller z, which shows that hits go by distance and not
  // by depth.
  EXPECT_FLOAT_EQ(hits[0].distance, 2.5F);
  EXPECT_EQ(hits[1].collider, floor);
  EXPECT_EQ(CastDown({0, 2}, 3).size(), 1U);
}

TEST_F(Colliders, AContactIsReportedOnceWhenItBegins) {
  Box({0, 0, 0}, {1, 1})->GetNode().Add<Probe>();
  const auto ball = Box({0, 0, 0}, {1, 1});
  ball->SetReportsContacts(true);
  const auto contactsOnTheWay = [&](std::initializer_list<float> xs) {
    for (const float x : xs) {
      ball->GetNode().SetPosition({x, 0, 0});
      Step(3);
    }
    return std::ranges::count(TakeJournal(), "contact");
  };
  // The ball is away, touches, still touches at 0.2, leaves and touches again: two beginnings.
  EXPECT_EQ(contactsOnTheWay({5.0F, 0.5F, 0.2F, 5.0F, 0.0F}), 2);
  ball->GetNode().SetActive(false);
  ball->GetNode().SetActive(true);
  EXPECT_EQ(contactsOnTheWay({5.0F, 0.0F}), 1) << "turned off and on again";
  ball->SetReportsContacts(false);
  EXPECT_EQ(contactsOnTheWay({5.0F, 0.0F}), 0);
}

// The grid must find what a look at every collider finds, in the same order, however the colliders move, change,
// come and go: small and large ones, far out, under parents that move, turned off and on.
TEST_F(Colliders, TheGridFindsWhatAScanOfEveryColliderFinds) {
  // The fixed seed repeats the same run, so the round and query in a failure message can be found
  // again.
  std::mt19937 random(7);
  const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
  const auto chance = [&](float p) { return between(0, 1) < p; };
  std::vector<Ref<Node>> carts;
  for (int i = 0; i < 4; ++i) carts.push_back(Node::Create("Cart"));
  std::vector<Ref<Collider>> colliders;
  const auto reshape = [&](Collider& collider) {
    if (chance(0.1F)) {
      collider.SetSize({between(10, 200), between(0.1F, 30)});  // a floor, a wall: more cells than a cell holds
    } else if (chance(0.5F)) {
      collider.SetRadius(between(0.05F, 3));
    } else {
      collider.SetSize({between(0.05F, 5), between(0.05F, 5)});
    }
  };
  const auto place = [&](Collider& collider) {
    // One in fifty lands up to 4e10 from the middle, farther than a 32-bit int can count.
    const float far = chance(0.02F) ? 1e9F : 1;
    collider.GetNode().SetPosition({between(-40, 40) * far, between(-20, 20), between(-3, 3)});
    if (chance(0.2F)) collider.GetNode().SetAngle(between(0, 90));
  };
  const auto add = [&] {
    auto& collider = Make<Collider>(chance(0.2F) ? carts[random() % carts.size()] : nullptr);
    reshape(collider);
    place(collider);
    collider.isTrigger = chance(0.2F);
    if (chance(0.3F)) collider.GetNode().SetLayer(Layer("Far"));
    collider.isKey = chance(0.4F);
    colliders.push_back(collider);
  };
  for (int i = 0; i < 400; ++i) add();

  Physics& physics = Service<Physics>();
  int answers = 0;
  for (int round = 0; round < 200; ++round) {
    for (int change = 0; change < 20; ++change) {
      Collider& collider = *colliders[random() % colliders.size()];
      switch (random() % 6) {
        case 0:
          place(collider);
          break;
        case 1:
          reshape(collider);
          break;
        case 2:
          collider.GetNode().SetActive(!collider.GetNode().IsActiveSelf());
          break;
        case 3:
          collider.SetEnabled(!collider.IsEnabled());
          break;
        case 4:
          carts[random() % carts.size()]->SetPosition({between(-30, 30), between(-10, 10), 0});
          break;
        default:
          collider.GetNode().Destroy();
          // Destroy takes effect at the end of the frame, so the collider can still be used here
          // to find its own entry. The replacement keeps the list at 400.
          std::erase(colliders, Ref<Collider>(collider));
          add();
      }
    }
    // Stepping in every tenth round leaves most queries to be answered while changes have piled up
    // and destroyed objects are not yet gone.
    if (round % 10 == 0) Step();
    for (int query = 0; query < 20; ++query) {
      const Vec2 corner(between(-45, 45), between(-25, 25));
      // About a third of the queries ask for a single point, and below a few areas come with their
      // corners swapped. Grid and scan must agree on those too.
      const Vec2 size = chance(0.3F) ? Vec2(0) : Vec2(between(0, chance(0.1F) ? 120 : 6), between(0, 6));
      const Rect area = chance(0.05F) ? Rect{corner + size, corner} : Rect{corner, corner + size};
      const ColliderFilter filter{.layer = chance(0.3F) ? std::optional(Layer("Far")) : std::nullopt,
                                  .triggers = chance(0.7F),
                                  .keysOnly = chance(0.3F)};
      const std::vector<Collider*> found = physics.Near(area, filter);
      ASSERT_EQ(found, physics.NearByScan(area, filter)) << "round " << round << ", query " << query;
      std::vector<Collider*> anyOrder = physics.NearInAnyOrder(area, filter);
      // Sorts by the place in the ordered answer. A collider that is missing there, or present
      // twice, still makes the two lists differ.
      std::ranges::sort(anyOrder, [&](Collider* a, Collider* b) {
        return std::ranges::find(found, a) < std::ranges::find(found, b);
      });
      ASSERT_EQ(anyOrder, found);
      answers += static_cast<int>(found.size());
    }
    // And what touches a collider, front first, as looking at every one and comparing each with it would say.
    const Collider& probe = *colliders[random() % colliders.size()];
    std::vector<Ref<Collider>> touching;
    for (Collider* other : physics.NearByScan(probe.Bounds(), {})) {
      if (other != &probe && probe.Overlaps(*other)) touching.emplace_back(*other);
    }
    std::ranges::stable_sort(touching, [](const Ref<Collider>& a, const Ref<Collider>& b) {
      const Node &front = a->GetNode(), &back = b->GetNode();
      // Nearer the front first, then the later in the tree. Two colliders on one node share both,
      // so there the older id decides.
      if (front.Position().z != back.Position().z) return front.Position().z < back.Position().z;
      return &front == &back ? a->Id() < b->Id() : front.TreeOrder() > back.TreeOrder();
    });
    ASSERT_EQ(CollidersTouching(probe), touching) << "round " << round;
  }
  // Without this, the comparisons could all pass on empty answers.
  EXPECT_GT(answers, 2000);  // the queries did find things
}

TEST_F(Colliders, APendulumSwingsAboutItsAnchorAndComesToRest) {
  auto& lamp = Make<Pendulum>();
  lamp.anchor = {0, 2};
  lamp.Push(120);
  Wait(0.3F);
  EXPECT_GT(lamp.GetNode().Angle(), 10);
  // The lamp stands at the origin, so its anchor is at (0, 2) in the world and has to stay there
  // while the lamp turns and moves about it.
  EXPECT_LT(glm::distance(lamp.GetNode().ToWorld({0, 2, 0}), Vec3(0, 2, 0)), 1e-3F);
  Wait(15);
  EXPECT_NEAR(lamp.GetNode().Angle(), 0, 0.1F);
}

}  // namespace
}  // namespace lumo
