/*
 * Drives a scroll view and a dropdown with pointer events and checks where they end up and which
 * rows react. The view holds numbered rows whose clicks are logged, so a logged number tells both
 * the offset and the row that was hit. The dropdown shows its list in a popup apart from itself,
 * so its tests lay out the canvas before and after each opening.
 */
#include "platform/platform_test.h"
#include "platform/strings.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/scroll_view.h"

namespace kelvantor {
namespace {

class Scrolling : public PlatformTest {
 protected:
  Scrolling() {
    // The rows are 6000 high in all, and each logs its own number when clicked.
    for (int row = 0; row < 120; ++row) {
      view.content.Add<Button>({.height = 50}, ButtonStyle{}, "行").onClick = Note(Cat(row));
    }
  }

  // The finger lets go right after a fast move of 100, so the content goes on gliding.
  void Flick() {
    Point(Kind::Down, {10, 350});
    Point(Kind::Move, {10, 250});
    Point(Kind::Up, {10, 250});
  }

  ScrollView& view = screen.Add<ScrollView>({.top = 100, .height = 300}, BoxStyle{});
};

TEST_F(Scrolling, ADragScrollsAndDoesNotClickButAWobblyTapDoes) {
  Point(Kind::Down, {10, 120});
  // A wobble of 5 is still a tap.
  Point(Kind::Up, {10, 125});
  Point(Kind::Down, {10, 390});
  Point(Kind::Move, {10, 290});
  // Holding still lets the speed die away, so the release starts no glide and the offset stays at
  // exactly 100.
  Step(10);
  Point(Kind::Up, {10, 290});
  Step(10);
  EXPECT_EQ(view.Offset(), 100);
  // 20 below the view's top plus the offset of 100 is 120 down the content, which is row 2.
  Tap({10, 120});
  EXPECT_THAT(log, ElementsAre("0", "2"));
}

TEST_F(Scrolling, AFlickGlidesToRestAndAFingerThatCatchesItClicksNothing) {
  Flick();
  Step(90);
  // The finger accounts for 100 of this, and the glide for the rest.
  EXPECT_GT(view.Offset(), 200);
  EXPECT_FALSE(view.IsGliding());
  Flick();
  Tap({10, 200});
  EXPECT_FALSE(view.IsGliding());
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(Scrolling, TheWheelStopsAtTheEndsAndWhatIsOutsideIsNeitherDrawnNorTouched) {
  // Far more than the content holds, so the offset stops at 5700. The view then shows just rows
  // 114 to 119, one draw command each.
  Point(Kind::Wheel, {10, 200}, -500);
  EXPECT_EQ(app.Draw().size(), 6);
  Tap({10, 90});
  // 290 below the view's top plus 5700 is 5990, in row 119; the tap at 90 falls above the view.
  Tap({10, 390});
  Point(Kind::Wheel, {10, 200}, 500);
  Tap({10, 110});
  EXPECT_THAT(log, ElementsAre("119", "0"));
}

// 120 rows of 50 in a view of 300 end 5700 down; in steps of 70 the end is 5740, a whole number
// of steps, and the last row still shows.
TEST_F(Scrolling, AStepPutsTheFarEndOnAWholeNumberOfSteps) {
  // A step of 0 leaves the end as it is, and 50 already divides 5700.
  for (const auto& [step, end] : {std::pair(0.0F, 5700.0F), {50.0F, 5700.0F}, {70.0F, 5740.0F}}) {
    view.step = step;
    view.ScrollToBottom();
    app.canvas.LayOut();
    EXPECT_EQ(view.Offset(), end) << step;
  }
}

class Dropdowns : public PlatformTest {
 protected:
  Dropdowns() {
    dropdown.SetOptions(std::vector<std::string>(120, "剣"));
    dropdown.SetValue(60);
    // Set after the value, so that the setup logs nothing.
    dropdown.onValueChanged = [this](int value) { log.push_back(Cat(value)); };
  }

  // Returns the list's bounds.
  Rect Open() {
    // The tap needs the dropdown's bounds, and the returned bounds need the list laid out in its
    // turn.
    app.canvas.LayOut();
    Tap(dropdown.Bounds().Center());
    app.canvas.LayOut();
    return List().Bounds();
  }
  // The popup is the root's second child; at throws if the tree is built otherwise.
  Widget& Popup() { return *app.canvas.Root().Children().at(1); }
  Widget& List() { return *Popup().Children().at(0)->Children().back(); }

  Dropdown& dropdown =
      screen.Add<Dropdown>({.right = 0, .width = 99, .height = 50}, DropdownStyle{});
};

TEST_F(Dropdowns, ALongListStaysOnScreenAndOpensAroundTheChosenRow) {
  for (const float top : {0.0F, 480.0F, 910.0F}) {
    dropdown.place.top = top;
    const Rect list = Open();
    EXPECT_EQ(list.Intersect(app.canvas.Bounds()), list);
    // The chosen row lies at the list's centre, so 48 below it is the next one, and each round
    // moves the value up by one.
    Tap(list.Center() + Vec2{0, 48});
  }
  // Chooses the row already chosen, which is no change and logs nothing.
  Tap(Open().Center());
  EXPECT_THAT(log, ElementsAre("61", "62", "63"));
}

TEST_F(Dropdowns, OneThatOpensDownwardsTurnsUpWhenAFewRowsWouldNotFit) {
  dropdown.opensDownwards = true;
  const std::pair<float, bool> cases[] = {{0, true}, {700, true}, {760, false}, {900, false}};
  for (const auto& [top, down] : cases) {
    dropdown.place.top = top;
    const Rect list = Open();
    EXPECT_EQ(list.y >= dropdown.Bounds().Bottom(), down) << top;
    EXPECT_GE(list.height, 200) << top;
    // Closes the list, so that the next round opens it afresh.
    Tap({5, 5});
  }
}

TEST_F(Dropdowns, TheListKeepsBesideItsDropdownWhenTheScreenChangesShape) {
  dropdown.place.bottom = 10;
  Open();
  app.canvas.FitShape(540, 1200);
  app.canvas.LayOut();
  EXPECT_EQ(List().Bounds().Bottom(), dropdown.Bounds().y);
}

TEST_F(Dropdowns, TheListClosesOnATapOutsideOrWithItsOwner) {
  Open();
  Tap({5, 5});
  EXPECT_THAT(Popup().Children(), IsEmpty());
  Open();
  // The dropdown is gone after this and must not be used, but its list lives in the popup and has
  // to be taken away too.
  screen.RemoveChildren();
  Step();
  EXPECT_THAT(Popup().Children(), IsEmpty());
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(Dropdowns, TheValueStaysWithinShrinkingOptions) {
  // The chosen row 60 no longer exists, so the value falls back to the last option, and to 0 once
  // there are none.
  dropdown.SetOptions({"剣", "盾"});
  EXPECT_EQ(dropdown.label.GetText(), "盾");
  dropdown.SetOptions({});
  EXPECT_EQ(dropdown.Value(), 0);
}

}  // namespace
}  // namespace kelvantor
