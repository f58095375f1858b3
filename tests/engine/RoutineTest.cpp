/*
 * Pins down when routines resume within a frame, how exactly timers keep time, and what ends a
 * routine early. The probes write to a shared journal or count, and tests act from inside a hook
 * through `onNote`. A routine has an owner, on which `Start` is called, and may belong to another
 * object whose `this` it uses; losing either must end it.
 */
#include "engine/Probe.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Routines = EngineTest;

// `co_return` is what makes this a coroutine, one that finishes without ever waiting.
Routine Do(std::function<void()> action) {
  action();
  co_return;
}

Routine Then(Routine first, std::function<void()> action) {
  co_await std::move(first);
  action();
}

TEST_F(Routines, AFrameRunsItsPhasesInOrder) {
  Step();  // The first frame is too short for a fixed step.
  auto& probe = Make<Probe>();
  // Started first yet expected last: the phase decides the order, and only routines waiting for
  // the same phase keep the order in which they started.
  probe.Start(probe.Repeat(EndOfFrame(), "end"));
  probe.Start(probe.Repeat(Seconds(0), "timer"));
  probe.Start(probe.Repeat(NextFrame(), "first"));
  probe.Start(probe.Repeat(NextFrame(), "second"));
  engine->Step([&] { probe.Note("draw"); });
  // Destruction is deferred: the next frame still runs every phase for this probe, and "disable"
  // and "destroy" follow at its end.
  probe.GetNode().Destroy();
  Step();
  EXPECT_THAT(TakeJournal(),
              ElementsAre("create", "enable", "start", "update", "first", "second", "timer", "late", "draw", "end",
                          "fixed", "update", "first", "second", "timer", "late", "end", "disable", "destroy"));
}

TEST_F(Routines, TimersAndFixedStepsKeepTime) {
  auto& timer = Make<Probe>();
  auto& fixed = Make<Probe>();
  timer.Start(timer.Repeat(Seconds(0.05F), "timer"));
  fixed.Start(fixed.Repeat(FixedStep(), "step"));
  // Three seconds hold 3 / 0.05 = 60 timer rounds and 150 fixed steps, which makes a fixed step
  // 0.02 s long.
  Wait(3);
  EXPECT_EQ(timer.count, 60);
  EXPECT_EQ(fixed.count, 150);
}

TEST_F(Routines, OneThatNeverWaitsLeavesAnEmptyHandle) {
  auto& probe = Make<Probe>();
  // Both actions run inside `Start`, with no frame stepped, so the routine is already over when
  // the handle is returned.
  RoutineHandle handle = probe.Start(Then(Do([&] { probe.Tick(); }), [&] { probe.Tick(); }));
  EXPECT_EQ(probe.count, 2);
  EXPECT_FALSE(handle);
  handle.Stop();
}

// The sanitizer build is the real judge here: `Repeat` writes to its `this` whenever it resumes.
TEST_F(Routines, NoneResumesOnceItsOwnerOrItsThisIsGone) {
  const std::map<std::string, std::function<void(Node&)>> fates = {
      {"destroy", [](Node& node) { node.Destroy(); }},
      {"remove", [](Node& node) { node.Get<Probe>()->Remove(); }},
      {"unload", [](Node& node) { UnloadScene(*node.GetScene()); }},
      {"deactivate", [](Node& node) { node.SetActive(false); }},
  };
  for (const auto& [fate, strike] : fates) {
    // "fixed", "update" and "late" are hooks, the other four are notes from the routines
    // themselves, so a strike also comes from inside a running routine.
    for (const std::string phase : {"fixed", "update", "frame", "timer", "step", "late", "end"}) {
      for (const bool strikeOwner : {true, false}) {
        if (!strikeOwner && fate == "deactivate") continue;  // Only the owner's activity matters.
        SCOPED_TRACE(fmt::format("{} the {} during {}", fate, strikeOwner ? "owner" : "this", phase));
        const Ref owner = Make<Probe>();
        const Ref self = Make<Probe>();
        const Ref victim = (strikeOwner ? owner : self)->GetNode();
        // Keeps the other probe out of the scene, so that "unload" takes the victim alone.
        KeepAcrossScenes((strikeOwner ? self : owner)->GetNode());
        const std::vector<RoutineHandle> handles = {
            owner->Start(self->Repeat(NextFrame(), "frame")), owner->Start(self->Repeat(Seconds(0.03F), "timer")),
            owner->Start(self->Repeat(FixedStep(), "step")), owner->Start(self->Repeat(EndOfFrame(), "end"))};
        // Strikes once only: the phase comes round again in later frames, when `victim` may no
        // longer exist.
        self->onNote = [&, struck = false](const std::string& what) mutable {
          if (what == phase && !std::exchange(struck, true)) strike(*victim);
        };
        Step(8);
        for (const RoutineHandle& handle : handles) EXPECT_FALSE(handle);
        // Clears the survivors while `phase`, `strike` and `victim` are still alive, because the
        // last notes of `self` go through the hook that refers to them.
        for (const Ref<Node>& root : AllRoots()) root->Destroy();
        Step();
      }
    }
  }
}

TEST_F(Routines, OneThatStopsItselfOrHidesItsOwnerRunsToItsNextWait) {
  for (const bool hide : {false, true}) {
    auto& probe = Make<Probe>();
    RoutineHandle handle = probe.Start(probe.Repeat(NextFrame(), "frame"));
    probe.onNote = [&](const std::string& what) {
      // The routine is running at this moment, so it still raises `count` to 1 and only then
      // reaches the wait from which it never returns.
      if (what == "frame") hide ? probe.GetNode().SetActive(false) : handle.Stop();
    };
    Step(3);
    // The probe outlives this round, but the hook refers to the round's own `hide` and `handle`.
    // Without the hook, a routine revived by the activation below would also show up as a higher
    // count.
    probe.onNote = nullptr;
    probe.GetNode().SetActive(true);
    Step(3);
    EXPECT_EQ(probe.count, 1);
  }
}

TEST_F(Routines, ACallerGoesOnWhenWhatItAwaitsLosesItsObject) {
  auto& caller = Make<Probe>();
  auto& callee = Make<Probe>();
  // `Repeat` never finishes by itself, so the caller can only tick if losing the callee ends the
  // wait.
  caller.Start(Then(callee.Repeat(NextFrame(), "frame"), [&] { caller.Tick(); }));
  callee.GetNode().Destroy();
  Step(2);
  EXPECT_EQ(caller.count, 1);
}

TEST_F(Routines, UsingNoneIsReportedWithThePathAndTheGameGoesOn) {
  auto& probe = Make<Probe>(Node::Create("Shelf"));
  // `partner` was never set. Using it ends this one routine with an error, while the call queued
  // next still runs.
  const RoutineHandle broken = probe.After(0, [&] { probe.partner->Tick(); });
  probe.After(0, [&] { probe.Tick(); });
  Step();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Shelf/Probe")));
  EXPECT_FALSE(broken);
  EXPECT_EQ(probe.count, 1);
}

TEST_F(Routines, DelayedCallsFireOnAnInactiveObjectUntilCancelled) {
  auto& probe = Make<Probe>();
  probe.CallRepeatedly(1, 0.5F, "Tick");
  probe.GetNode().SetActive(false);
  Wait(2);
  // The calls fall at 1, 1.5 and 2 seconds. Unlike routines, they do not depend on the node being
  // active.
  EXPECT_EQ(probe.count, 3);
  probe.CancelCalls("Tick");
  EXPECT_FALSE(probe.IsCallPending("Tick"));
  Wait(2);
  EXPECT_EQ(probe.count, 3);
}

}  // namespace
}  // namespace lumo
