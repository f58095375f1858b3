/*
 * Plays the states of a gate template and reads the result from its nodes: the bar's position, the
 * flag's sprite and activity, and the sounds counted by the audio service. Requests made through
 * the animator are seen in the nodes after a step or a wait.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace lumo {
namespace {

struct Animators : EngineTest {
  Vec2 Bar() const { return gate.Find("Bar")->LocalPosition(); }

  // Must stay above the animator, since members are initialised in the order of their declaration.
  Node& gate = Template<>("tests/AnimatedGate").Instantiate();
  Animator& animator = *gate.Get<Animator>();
};

TEST_F(Animators, ABoolLeadsThroughItsStatesOnceAndBack) {
  // A reference to the live sprite, while the next line keeps a copy to compare it with.
  const Sprite& flag = gate.Find("Flag")->Get<SpriteRenderer>()->sprite;
  const Sprite star = flag;
  animator.SetBool("isOpen", true);
  Wait(0.25F);
  EXPECT_NEAR(Bar().y, 2.75F, 1e-3F);
  EXPECT_FALSE(gate.Find("Flag")->IsActive());
  Wait(3);
  EXPECT_EQ(animator.CurrentState(), "open");
  EXPECT_EQ(Bar().y, 5);
  EXPECT_FALSE(flag == star);
  EXPECT_TRUE(gate.Find("Flag")->IsActive());
  EXPECT_EQ(Service<Audio>().TimesPlayed("tick"), 2);

  animator.SetBool("isOpen", false);
  Wait(3);
  EXPECT_EQ(animator.CurrentState(), "idle");
  EXPECT_TRUE(flag == star);
  EXPECT_FALSE(gate.Find("Flag")->IsActive());
}

TEST_F(Animators, PlayDoesNotRestartButReplayDoesAndTheLastRequestWins) {
  animator.Play("opening");
  // Replaces the request for opening before any step. The same request 0.2 seconds later lets x
  // run on past 1.4, while Replay takes it back below 1.1.
  animator.Play("rattle");
  Wait(0.2F);
  animator.Play("rattle");
  Step();
  EXPECT_GT(Bar().x, 1.4F);
  animator.Replay("rattle");
  Step();
  EXPECT_LT(Bar().x, 1.1F);
  EXPECT_EQ(Bar().y, 2);
}

TEST_F(Animators, ALoopFiresItsEventOnceALap) {
  animator.SetTrigger("rattle");
  Wait(10.25F);
  EXPECT_EQ(Service<Audio>().TimesPlayed("tick"), 21);
}

TEST_F(Animators, AHigherLayerIsLaidOverByItsWeightAndLetsGoAgain) {
  animator.Play("lean");
  animator.SetLayerWeight(1, 0.5F);
  Step();
  EXPECT_EQ(Bar().x, 6);
  animator.Play("upright");
  Step();
  EXPECT_EQ(Bar().x, 1);
}

TEST_F(Animators, ActivationRestartsTheDefaultAndAMissingStateIsReported) {
  animator.Play("rattle");
  Step();
  gate.SetActive(false);
  gate.SetActive(true);
  animator.Play("somersault");
  Step();
  EXPECT_EQ(animator.CurrentState(), "idle");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("somersault")));
}

}  // namespace
}  // namespace lumo
