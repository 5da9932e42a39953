/*
 * Checks the rectangles that layout gives: how a place resolves inside its parent, how a column
 * sizes itself to its children, and how the canvas height follows the window's shape.
 */
#include "platform/platform_test.h"
#include "platform/ui/text.h"

namespace kelvantor {
namespace {

using Layout = PlatformTest;

TEST_F(Layout, APlaceStretchesAnchorsOrCentres) {
  // Anchored right, x is 10 + 100 - 5 - 20 = 85; with a width but no side given, it is centred at
  // 10 + (100 - 20) / 2 = 50.
  const std::pair<Place, Rect> cases[] = {
      {{}, {10, 20, 100, 200}},
      {{.left = 5, .bottom = 50}, {15, 20, 95, 150}},
      {{.top = 5, .right = 5, .width = 20, .height = 30}, {85, 25, 20, 30}},
      {{.width = 20, .height = 30}, {50, 105, 20, 30}}};
  for (const auto& [place, rect] : cases) EXPECT_EQ(place.Within({10, 20, 100, 200}), rect);
}

TEST_F(Layout, AFittedColumnIsAsTallAsItsShownChildren) {
  auto& column = screen.Add<Column>({.left = 0, .bottom = 0, .width = 40}, 5.0F);
  column.fitsContent = true;
  column.Add<Text>({}, TextStyle{.format = {.size = 20, .lineHeight = 1}}, "あいうえお");
  column.Add({.height = 500}).SetActive(false);
  auto& row = column.Add<Row>({.top = 2, .height = 33}, 4.0F);
  row.Add({.width = 10});
  Widget& rest = row.Add();
  app.canvas.LayOut();
  // The text wraps two characters to a line, so three lines of 20, the gap of 5, the row's top of
  // 2 and its 33 make 100. The hidden child adds neither height nor gap.
  EXPECT_EQ(column.Bounds(), (Rect{0, 860, 40, 100}));
  EXPECT_EQ(rest.Bounds(), (Rect{14, 927, 26, 33}));
}

TEST_F(Layout, TheScreenFollowsTheWindowFromNineBySixteenToNineByTwenty) {
  const std::pair<Vec2, float> cases[] = {
      {{1920, 1080}, 960}, {{1080, 2160}, 1080}, {{100, 900}, 1200}, {{0, 0}, 960}};
  // A 100 by 900 window is narrower than 9:20, so the height stops at 1200.
  for (const auto& [window, height] : cases) {
    app.canvas.FitShape(window.x, window.y);
    EXPECT_EQ(app.canvas.Bounds().height, height);
  }
}

}  // namespace
}  // namespace kelvantor
