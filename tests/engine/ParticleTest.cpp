/*
 * Runs particle effects for set times and checks how many particles live, how playing spreads to
 * children, and how a one-shot ends.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/system/Random.h"
#include "support/EngineTest.h"

namespace lumo {
namespace {

using Particles = EngineTest;

TEST_F(Particles, PlayAndStopReachTheChildrenAndTheRateCanChange) {
  auto& effect = Make<ParticleSystem>();
  auto& child = Make<ParticleSystem>(effect.GetNode());
  child.lifetime = 10;
  effect.Stop();
  Wait(1);
  EXPECT_FALSE(child.IsPlaying());

  effect.Play();
  Wait(1);
  EXPECT_NEAR(child.ParticleCount(), 10, 1);
  child.rate = 200;
  Wait(1);
  // Particles live 10 s, so none has died: 10 from the first second plus 200.
  EXPECT_NEAR(child.ParticleCount(), 210, 1);

  child.looping = false;
  Wait(2);
  EXPECT_FALSE(child.IsEmitting());
  // Emission has ended, but living particles keep the child playing.
  EXPECT_TRUE(child.IsPlaying());
  EXPECT_TRUE(effect.IsEmitting());
  effect.GetNode().SetActive(false);
  EXPECT_FALSE(child.IsPlaying());
}

TEST_F(Particles, AOneShotRemovesItselfAndLeavesTheGamesRandomnessAlone) {
  // A copy of the generator shows what the game would draw next without the effect.
  RandomGenerator untouched = Random();
  const Ref<ParticleSystem> poof = Template<ParticleSystem>("common/Poof").Instantiate();
  Wait(0.3F);
  ASSERT_TRUE(poof);
  EXPECT_GT(poof->ParticleCount(), 0);
  Wait(1);
  EXPECT_FALSE(poof);
  EXPECT_EQ(Random().Value(), untouched.Value());
}

}  // namespace
}  // namespace lumo
