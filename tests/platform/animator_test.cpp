/*
 * Steps a small animator by hand and checks the picture it puts on the sprite: triggers, standing
 * still, layer tags and the pace of frames.
 */
#include <stdexcept>

#include "platform/platform_test.h"

namespace kelvantor {
namespace {

class Animators : public PlatformTest {
 protected:
  Animators() {
    animator.SetStates({{.name = "Idle", .trigger = "Rest", .frames = {"idle"}},
                        {.name = "Hit",
                         .trigger = "Strike",
                         .frames = {"hit#0", "hit#1"},
                         .stepsPerFrame = 2,
                         .loops = false}},
                       {{.name = "Sword", .tags = "sword"}});
  }

  // Declared first because the two references below are bound through it, in order of declaration.
  SceneObject& object = app.scene.Create();
  Animator& animator = object.animator;
  std::string& picture = object.spriteRenderer.picture;
};

TEST_F(Animators, ATriggerActsAtOnceIsNotRestartedAndEndsInIdle) {
  animator.SetTrigger("Strike");
  EXPECT_EQ(animator.State(), "Hit");
  // Hit lasts 2 frames of 2 steps. After two steps its second frame is up, and a restart would
  // show hit#0 again.
  Step(2);
  animator.SetTrigger("Strike");
  EXPECT_EQ(picture, "hit#1");
  Step(2);
  EXPECT_EQ(animator.State(), "Idle");
  EXPECT_THROW(animator.SetTrigger("Typo"), std::invalid_argument);
}

TEST_F(Animators, StandStillWhileDisabledOrWhileTimeIsFrozen) {
  animator.SetTrigger("Strike");
  animator.enabled = false;
  // Nine steps would be more than enough to finish Hit's four.
  Step(9);
  animator.enabled = true;
  app.timeScale = 0;
  Step(9);
  EXPECT_EQ(picture, "hit#0");
}

TEST_F(Animators, AWeightedLayerTagsFramesWithAndWithoutTagsOfTheirOwn) {
  animator.SetLayerWeight("Sword", 1);
  // The tag follows a # on a frame without tags, and a comma on one that has some.
  EXPECT_EQ(picture, "idle#sword");
  animator.SetTrigger("Strike");
  EXPECT_EQ(picture, "hit#0,sword");
  animator.SetLayerWeight("Sword", 0);
  EXPECT_EQ(picture, "hit#0");
}

TEST_F(Animators, NoStepsPerFrameCountsAsOne) {
  for (const int steps : {0, -1}) {
    animator.SetStates({{.name = "Idle", .frames = {"a", "b"}, .stepsPerFrame = steps}});
    Step();
    EXPECT_EQ(picture, "b");
    Step();
    EXPECT_EQ(picture, "a");
  }
}

}  // namespace
}  // namespace kelvantor
