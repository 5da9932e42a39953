/*
 * Checks in what order the application starts, updates, loads, pauses, quits and draws the objects
 * of a scene. Witness objects write their lifecycle calls into a log, and buttons and loaded
 * scenes write notes into the same one, so that a single list shows the order across them all. A
 * test sets up objects, drives the application by pointer events, steps or Run, and then compares
 * the log or the drawn pictures.
 */
#include <stdexcept>
#include <utility>

#include "platform/platform_test.h"
#include "platform/scene/camera.h"
#include "platform/strings.h"
#include "platform/ui/button.h"

namespace kelvantor {
namespace {

// Logs its lifecycle.
struct Witness : SceneObject {
  // The parameter hides the member of the same name, so the member refers to the caller's log,
  // which must outlive the witness.
  Witness(std::vector<std::string>& log, const std::string& title) : log(log) { name = title; }

  void onCreate() override { Say("create"); }
  void onStart() override { Say("start"); }
  void onFrame() override {
    Say("frame");
    // The hook is emptied before it is called, so it runs in one frame only, even if it throws,
    // and may set another for the next.
    if (nextFrame) std::exchange(nextFrame, nullptr)();
  }
  void onPause(bool paused) override { Say(paused ? "pause" : "resume"); }
  void onQuit() override { Say("quit"); }
  void onDestroy() override { Say("destroy"); }
  void Say(const char* event) { log.push_back(Cat(name, ' ', event)); }
  // The coroutine keeps only the pointer, so the text must outlive the wait, as a literal does.
  Routine SayAfter(Delay delay, const char* event) {
    co_await delay;
    Say(event);
  }

  std::vector<std::string>& log;
  std::function<void()> nextFrame;
};

class Scenes : public PlatformTest {
 protected:
  Witness& Create(const std::string& name) { return app.scene.Create<Witness>(log, name); }
};

TEST_F(Scenes, AStepKeepsItsOrder) {
  app.AddScene("Next", {Note("load")});
  screen.Add<Button>({}, ButtonStyle{}).onPress = Note("click");
  Witness& a = Create("a");
  a.MoveBody({1, 2});
  // Started before the other routine but logged after it, as the wait and not the order of
  // starting decides.
  a.StartRoutine(a.SayAfter(EndOfFrame(), "end of frame"));
  a.StartRoutine(a.SayAfter(NextFrame(), "routine"));
  // Both requests come in the middle of a frame. The rest of the frame, with both routines, still
  // runs first; then the object goes, and the load comes last. The move asked for before the step
  // has already been carried out here.
  a.nextFrame = [&] {
    EXPECT_EQ(a.position, (Vec2{1, 2}));
    app.LoadScene("Next");
    a.Destroy();
  };
  Point(Kind::Down, {10, 10});
  EXPECT_THAT(log, ElementsAre("a create", "click", "a start", "a frame", "a routine",
                               "a end of frame", "a destroy", "load"));
}

TEST_F(Scenes, AnObjectMadeDuringAStepStartsInTheNext) {
  screen.Add<Button>({}, ButtonStyle{}).onPress = [this] { Create("by click"); };
  // One object is made by the press, before the starts of that step, and one in the middle of its
  // frame. Both are created at once, but must wait for the next step to start, where all starts
  // come before any frame.
  Create("a").nextFrame = [this] { Create("b"); };
  Point(Kind::Down, {10, 10});
  EXPECT_THAT(TakeLog(),
              ElementsAre("a create", "by click create", "a start", "a frame", "b create"));
  Step();
  EXPECT_THAT(TakeLog(),
              ElementsAre("by click start", "b start", "a frame", "by click frame", "b frame"));
}

TEST_F(Scenes, ALoadCreatesAllThenAnnouncesThenStartsAndSparesWhatIsKept) {
  app.AddScene("Main", {[this] {
                 Create("a");
                 Create("b");
               }});
  app.onSceneLoaded = Note("loaded");
  Witness& kept = Create("kept");
  kept.keptAcrossLoads = true;
  // Both calls are due at the same time, but only the kept object lives to make its own.
  kept.Invoke(Note("kept call"), 0.1F);
  Create("old").Invoke(Note("old call"), 0.1F);
  // Shares its name with the old object, to show that a load clears the canvas as well as the
  // scene.
  screen.Add().name = "old";
  app.LoadScene("Main");
  Step();
  // Only the last five entries count here; what the first objects logged before the load is left
  // open.
  EXPECT_THAT(std::vector(log.end() - 5, log.end()),
              ElementsAre("a create", "b create", "loaded", "a start", "b start"));

  Step(2);
  EXPECT_THAT(log, testing::Contains("kept call"));
  EXPECT_THAT(log, testing::Not(testing::Contains("old call")));
  EXPECT_EQ(&app.scene.Find("kept"), &kept);
  EXPECT_THROW(app.scene.Find("old"), std::out_of_range);
  EXPECT_THROW(app.canvas.Find("old"), std::out_of_range);
}

TEST_F(Scenes, ABackgroundLoadShowsProgressAndWaitsToBeLetIn) {
  // Thirty assets are more than one step takes in, so that a progress between 0 and READY can be
  // seen.
  app.AddScene("Main", {Note("built"), std::vector<std::string>(30, "art/any")});
  SceneLoad& load = app.LoadSceneAsync("Main");
  Step();
  EXPECT_GT(load.progress, 0);
  EXPECT_LT(load.progress, SceneLoad::READY);
  Step(10);
  EXPECT_EQ(load.progress, SceneLoad::READY);
  // Even with everything read, the scene is not built until allowSceneActivation is set.
  EXPECT_THAT(log, IsEmpty());
  load.allowSceneActivation = true;
  Step(2);
  EXPECT_THAT(log, ElementsAre("built"));
}

TEST_F(Scenes, PausingAndClosingReachActiveObjectsAndDropAHeldPress) {
  screen.Add<Button>({}, ButtonStyle{}).onClick = Note("click");
  // A disabled object that is still active hears of pausing and quitting; an inactive one hears
  // nothing.
  Create("a").enabled = false;
  Create("inactive").SetActive(false);
  Point(Kind::Down, {10, 10});
  log.clear();
  app.Pause(true);
  app.Pause(false);
  // This release would complete the click, had the pause not dropped the press.
  Point(Kind::Up, {10, 10});
  app.Close();
  EXPECT_THAT(log, ElementsAre("a pause", "a resume", "a quit"));
}

TEST_F(Scenes, AnInactiveBodyStaysWhereItIs) {
  SceneObject& object = app.scene.Create();
  // One move is still pending when the object goes inactive, and another is asked for while it is.
  // Neither is made up for once it is active again.
  object.MoveBody({1, 1});
  object.SetActive(false);
  object.MoveBody({2, 2});
  Step();
  object.SetActive(true);
  Step();
  EXPECT_EQ(object.position, (Vec2{}));
}

TEST_F(Scenes, AnErrorThatEscapesAStepStillQuitsAndTellsOfAnyErrorInQuitting) {
  struct Breaking : Witness {
    using Witness::Witness;
    void onQuit() override {
      Witness::onQuit();
      if (breaksAgain) throw std::logic_error("and again");
    }
    bool breaksAgain = false;
  };
  auto& broken = app.scene.Create<Breaking>(log, "a");
  const std::pair<bool, const char*> cases[] = {{false, "broken"},
                                                {true, "broken; then, while quitting: and again"}};
  for (const auto& [breaksAgain, message] : cases) {
    broken.breaksAgain = breaksAgain;
    // Set anew for each case, since the witness empties its hook when it runs.
    broken.nextFrame = [] { throw std::runtime_error("broken"); };
    // Run has to quit the scene and still throw the first error, as a runtime_error, with the text
    // of the second joined on.
    EXPECT_THAT([this] { app.Run([this] { Step(3); }); },
                testing::ThrowsMessage<std::runtime_error>(message));
    EXPECT_EQ(log.back(), "a quit");
  }
}

TEST_F(Scenes, ACameraDrawsWhatItSeesByOrderThenFromTheTopDown) {
  auto& camera = app.scene.Create<Camera>();
  camera.position = {10, 10};
  EXPECT_EQ(camera.WorldToScreen({11, 11}), (Vec2{366, 384}));
  // The way back goes through floats, so it is compared within a tolerance.
  EXPECT_LT((camera.ScreenToWorld({366, 384}) - Vec2{11, 11}).Length(), 1e-4);

  const auto place = [this](const char* picture, Vec2 position, int order) -> SceneObject& {
    SceneObject& object = app.scene.Create();
    object.position = position;
    object.spriteRenderer = {.picture = picture, .order = order};
    return object;
  };
  // This badge has no order and comes after everything, while the next one has order 1 and falls
  // between the sprites of order 0 and the one of order 2.
  place("front", {10, 12}, 2).spriteRenderer.badge = Badge{.picture = "on top"};
  place("low", {10, 9}, 0).spriteRenderer.badge = Badge{.picture = "under front", .order = 1};
  place("high", {10, 11}, 0);
  // Ten units to the side of the camera, which is out of its sight.
  place("far", {20, 10}, 0);
  for (const DrawCommand& command : app.Draw()) {
    if (const auto* drawn = std::get_if<DrawPicture>(&command.shape)) log.push_back(drawn->picture);
  }
  EXPECT_THAT(log, ElementsAre("high", "low", "under front", "front", "on top"));
}

// Made front first, so that only the sort can put the badge of the one behind first.
TEST_F(Scenes, BadgesWithNoOrderOfTheirOwnComeLastInTheOrderOfTheirSprites) {
  app.scene.Create<Camera>().position = {10, 10};
  for (const auto& [name, y] : {std::pair("front", 9.0F), std::pair("back", 11.0F)}) {
    SceneObject& object = app.scene.Create();
    object.position = {10, y};
    object.spriteRenderer = {.picture = name, .badge = Badge{.picture = Cat("over ", name)}};
  }
  for (const DrawCommand& command : app.Draw()) {
    if (const auto* drawn = std::get_if<DrawPicture>(&command.shape)) log.push_back(drawn->picture);
  }
  EXPECT_THAT(log, ElementsAre("back", "front", "over back", "over front"));
}

TEST_F(Scenes, ADoomedObjectIsFoundUntilItsTimeIsUp) {
  SceneObject& object = app.scene.Create();
  object.position = {3, 4};
  // The collider is relative to the object: with the object at x 3 it covers 3.4 but not 4.
  object.collider = Rect::Around({}, {1, 1});
  object.Destroy(0.3F);
  // A delay of 0.3 seconds outlasts nine steps and is over with the tenth.
  Step(9);
  EXPECT_THAT(app.scene.ObjectsAt({3.4F, 4}), ElementsAre(&object));
  EXPECT_THAT(app.scene.ObjectsAt({4, 4}), IsEmpty());
  Step();
  EXPECT_THAT(app.scene.ObjectsAt({3, 4}), IsEmpty());
}

}  // namespace
}  // namespace kelvantor
