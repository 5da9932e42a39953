/*
 * Checks when coroutines owned by a scene object begin, resume and end. Starting one runs it at
 * once up to its first wait, and each later step resumes those whose wait is over. The small
 * routines of the fixture log their progress, so the order of log entries shows in which step each
 * part ran. Waits in seconds follow the application's time scale; waits for a frame do not.
 */
#include <memory>
#include <stdexcept>

#include "platform/platform_test.h"
#include "platform/ui/button.h"

namespace kelvantor {
namespace {

class Routines : public PlatformTest {
 protected:
  Routine Wait(Delay delay) {
    log.emplace_back("began");
    co_await delay;
    log.emplace_back("ended");
  }
  Routine WaitTwice() {
    co_await Wait(NextFrame());
    co_await Wait(NextFrame());
  }
  // The shared pointer is held in the coroutine's frame, so its use count tells whether the frame
  // has been destroyed.
  static Routine Hold([[maybe_unused]] std::shared_ptr<int> held) { co_await Seconds(9); }
  Routine DeactivateOwner() {
    co_await NextFrame();
    owner.SetActive(false);
    co_await Wait(NextFrame());
  }
  static Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("thrown");
  }
  // The first exception is caught here; the second leaves the routine.
  Routine Catch() {
    try {
      co_await Throw();
    } catch (const std::runtime_error& error) {
      log.emplace_back(error.what());
    }
    co_await Throw();
  }

  SceneObject& owner = app.scene.Create();
};

TEST_F(Routines, WaitsLastAWholeNumberOfStepsOfScaledTime) {
  const struct {
    float seconds;
    float timeScale;
    // At 30 steps a second 0.11 s is 3.3 steps, rounded up to 4, and even no time at all costs one
    // step. The float 0.1 is slightly more than a tenth and must still take 3, not 4. Doubled time
    // halves one second to 15 steps.
    int steps;
  } cases[] = {{0, 1, 1}, {0.1F, 1, 3}, {0.11F, 1, 4}, {10, 1, 300}, {1, 2, 15}};
  for (const auto& [seconds, timeScale, expected] : cases) {
    app.timeScale = timeScale;
    const RoutineId id = owner.StartRoutine(Wait(Seconds(seconds)));
    int steps = 0;
    for (; owner.IsRunning(id); ++steps) Step();
    EXPECT_EQ(steps, expected) << seconds;
  }
}

TEST_F(Routines, FrozenTimeHoldsTimedWaitsButNotFrames) {
  app.timeScale = 0;
  owner.Invoke(Note("timed"), 0.1F);
  owner.StartRoutine(Wait(NextFrame()));
  Step(10);
  EXPECT_THAT(log, ElementsAre("began", "ended"));
}

TEST_F(Routines, BeginAtOnceAndLoseNoStepBetweenInnerRoutines) {
  owner.StartRoutine(WaitTwice());
  EXPECT_THAT(TakeLog(), ElementsAre("began"));
  Step();
  // When the inner routine ends, the outer one resumes in the same step and starts the next.
  EXPECT_THAT(TakeLog(), ElementsAre("ended", "began"));
  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("ended"));
}

TEST_F(Routines, OneStartedByAClickWaitsForTheNextStep) {
  screen.Add<Button>({}, ButtonStyle{}).onClick = [this] { owner.StartRoutine(Wait(NextFrame())); };
  Tap({10, 10});
  // The click comes during a step, and that same step must not already count as the awaited frame.
  EXPECT_THAT(TakeLog(), ElementsAre("began"));
  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("ended"));
}

TEST_F(Routines, OutliveDisablingButNotDeactivationOrDestruction) {
  owner.enabled = false;
  owner.Invoke(Note("disabled"), 0);
  Step();
  owner.Invoke(Note("deactivated"), 0);
  owner.SetActive(false);
  // Work started while the owner is inactive is dropped, not kept until it is active again.
  owner.Invoke(Note("started while inactive"), 0);
  owner.SetActive(true);
  const auto held = std::make_shared<int>();
  owner.StartRoutine(Hold(held));
  owner.Invoke(Note("destroyed"), 0.1F);
  owner.Destroy();
  Step(5);
  EXPECT_THAT(log, ElementsAre("disabled"));
  // Only the test's own pointer is left, so destroying the owner freed the waiting coroutine and
  // its arguments.
  EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Routines, OneThatStopsItselfRunsOnToItsNextWait) {
  // The routine deactivates its own owner while it runs. Its frame must survive until the next
  // wait, so the inner routine still logs its beginning but never its end.
  owner.StartRoutine(DeactivateOwner());
  Step(3);
  EXPECT_THAT(log, ElementsAre("began"));
}

TEST_F(Routines, AnExceptionReachesTheAwaiterAndThenTheStep) {
  owner.StartRoutine(Catch());
  Step();
  EXPECT_THAT(log, ElementsAre("thrown"));
  // The second exception has no awaiter to catch it and comes out of the step itself. The routine
  // is then gone, so the next step runs normally.
  EXPECT_THROW(Step(), std::runtime_error);
  EXPECT_NO_THROW(Step());
}

}  // namespace
}  // namespace kelvantor
