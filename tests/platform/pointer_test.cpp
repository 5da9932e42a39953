/*
 * Drives buttons, panels, sliders and the interlude through pointer events and checks which widget
 * reacts. A button fills the top left corner and logs its clicks, so an empty log proves that a
 * press was blocked, abandoned or ignored.
 */
#include "platform/platform_test.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/interlude_video.h"
#include "platform/ui/slider.h"

namespace kelvantor {
namespace {

constexpr Vec2 ON{50, 50};
constexpr Vec2 OFF{300, 300};

class Pointing : public PlatformTest {
 protected:
  Pointing() { button.onClick = Note("click"); }

  Widget& holder = screen.Add();
  Button& button =
      holder.Add<Button>({.left = 0, .top = 0, .width = 99, .height = 99}, ButtonStyle{});
};

// A press and a release on different sides of the button's edge make no click, whichever comes
// first. A button that is not interactable still counts as a widget under the pointer.
TEST_F(Pointing, AClickGoesDownAndUpOnAnInteractableButton) {
  Point(Kind::Down, ON);
  Point(Kind::Up, OFF);
  Point(Kind::Down, OFF);
  EXPECT_FALSE(app.canvas.GetPointer().onWidget);
  Point(Kind::Up, ON);
  button.interactable = false;
  Tap(ON);
  EXPECT_TRUE(app.canvas.GetPointer().onWidget);
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(Pointing, TapsQuickerThanAStepAreAllSeenAndEchoesAreNot) {
  // The second Down and the second Up repeat the state before them and are dropped, which leaves
  // two full clicks out of six events.
  for (const Kind kind : {Kind::Down, Kind::Down, Kind::Up, Kind::Up, Kind::Down, Kind::Up}) {
    app.canvas.Push({kind, ON});
  }
  Step(6);
  EXPECT_THAT(log, ElementsAre("click", "click"));
}

TEST_F(Pointing, AShownPanelBlocksAndAHiddenOneNeitherBlocksNorTakesInput) {
  // Added after the holder and filling the screen, the panel lies over the button.
  auto& panel = screen.Add<Panel>({}, BoxStyle{});
  Tap(ON);
  panel.SetActive(false);
  Point(Kind::Down, ON);
  // Hiding the holder for one step between Down and Up drops the press, so the release after it is
  // shown again makes no click.
  holder.SetActive(false);
  Step();
  holder.SetActive(true);
  Point(Kind::Up, ON);
  EXPECT_THAT(log, IsEmpty());
  Tap(ON);
  EXPECT_THAT(log, ElementsAre("click"));
}

TEST_F(Pointing, AButtonMayReplaceItsActionAndRemoveItself) {
  // The action clears itself and removes its button before it reads its captures, so the button
  // must keep the running action alive until it returns. Forty characters are more than a string
  // usually stores inline, so the word lives on the heap and its early release would show.
  button.onClick = [this, word = std::string(40, 'a')] {
    button.onClick = nullptr;
    holder.RemoveChildren();
    log.push_back(word);
  };
  Tap(ON);
  Tap(ON);
  EXPECT_EQ(log.size(), 1);
}

TEST_F(Pointing, AVirtualPressLastsOneStepUnlessTheButtonRepeats) {
  struct Reader : SceneObject {
    void onFrame() override { sawUp = App().buttons.WentDown("Up"); }
    bool sawUp = false;
  };
  const auto& reader = app.scene.Create<Reader>();
  button.onPress = [this] { app.buttons.Press("Up"); };
  for (const bool repeats : {false, true}) {
    button.repeats = repeats;
    Point(Kind::Down, ON);
    EXPECT_TRUE(reader.sawUp);
    Step();
    // The reader holds only what the latest step saw, so a press that lingered would still be true
    // here.
    EXPECT_FALSE(reader.sawUp);
    // The repeat has to fall exactly on the sixteenth step after the one that took the press.
    Step(15);
    EXPECT_EQ(reader.sawUp, repeats);
    Point(Kind::Up, ON);
  }
}

TEST_F(Pointing, ASliderFollowsThePointerBeyondItsEnds) {
  auto& slider = screen.Add<Slider>({.left = 0, .width = 120}, SliderStyle{.handleSize = 20});
  // The handle's centre travels from 10 to 110, so x = 35 gives (35 - 10) / 100 = 0.25. The later
  // release at x = 500 is clamped to 1.
  Point(Kind::Down, {35, 300});
  EXPECT_FLOAT_EQ(slider.value, 0.25F);
  Point(Kind::Up, {500, 900});
  EXPECT_EQ(slider.value, 1);
}

TEST_F(Pointing, ASliderNoWiderThanItsHandlePicksAnEnd) {
  // The handle has 0 or -10 left to travel, which cannot be divided by sensibly, so the side of
  // the middle at x = 10 decides: 12 gives 1 and 8 gives 0.
  for (const float handle : {20.0F, 30.0F}) {
    auto& slider = screen.Add<Slider>({.left = 0, .width = 20}, SliderStyle{.handleSize = handle});
    Point(Kind::Down, {12, 300});
    EXPECT_EQ(slider.value, 1);
    Point(Kind::Up, {8, 300});
    EXPECT_EQ(slider.value, 0);
    // This removes the fixture's holder and button too, so nothing after it may use them.
    screen.RemoveChildren();
  }
}

TEST_F(Pointing, TheInterludeBlocksAllAndFinishesOrIsSkippedWithTimeFrozen) {
  InterludeVideo video;
  std::vector<ShowResult> results;
  const auto show = [&] {
    video.Show("any", [&](ShowResult result) { results.push_back(result); });
  };
  app.timeScale = 0;
  show();
  EXPECT_FALSE(video.IsReady("any"));
  Tap(ON);
  // The tap took two steps, so this ends one step short of five seconds. The interlude counts
  // steps, not scaled time.
  Step(5 * STEPS_PER_SECOND - 3);
  EXPECT_THAT(results, IsEmpty());
  Step();
  EXPECT_THAT(results, ElementsAre(ShowResult::Finished));

  show();
  Tap(app.canvas.Find("SkipInterlude").Bounds().Center());
  // Longer than a whole interlude, so a skipped one that still finished later would add a third
  // result.
  Step(200);
  EXPECT_THAT(results, ElementsAre(ShowResult::Finished, ShowResult::Skipped));
  EXPECT_THAT(log, IsEmpty());
  Tap(ON);
  EXPECT_THAT(log, ElementsAre("click"));
}

}  // namespace
}  // namespace kelvantor
