/*
 * Renders the application's draw list into memory and judges the pixels. The camera clears to pure
 * green, so a green pixel means that nothing was drawn there and any other pixel is ink or a bar.
 * Tests place scene objects or widgets, take a shot, and then count, search or compare pixels. The
 * last test needs no renderer and checks how variants are cut out of SVG text.
 */
#include <algorithm>
#include <stdexcept>

#include "platform/platform_test.h"
#include "platform/scene/camera.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/svg.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kelvantor {
namespace {

constexpr std::uint32_t GREEN = 0x00FF00;

class Drawing : public PlatformTest {
 protected:
  Drawing() { camera.background = Color::Hex(GREEN); }

  SceneObject& Put(const char* picture, Vec2 position) {
    SceneObject& object = app.scene.Create();
    object.position = position;
    object.spriteRenderer.picture = picture;
    return object;
  }
  // Draws the application as it stands, without a step, so changes made directly to objects show
  // in the next shot.
  std::vector<std::uint32_t> Shot(OffscreenRenderer& on) {
    on.Draw(app.Draw());
    return on.Pixels();
  }

  Camera& camera = app.scene.Create<Camera>();
  OffscreenRenderer renderer{270, 480};
};

TEST_F(Drawing, TilesLeaveNoSeamAndMoveAsOne) {
  for (float x = -9; x <= 9; ++x) {
    for (float y = -9; y <= 9; ++y) Put("board/floor", {x, y});
  }
  // The sizes differ so that tile edges fall on different fractions of a pixel. The camera then
  // creeps on by 0.0071 a time, 0.0426 in all.
  for (const float size : {5.0F, 6.4F, 7.13F}) {
    camera.orthographicSize = size;
    camera.position = {};
    const auto still = Shot(renderer);
    for (int step = 0; step < 6; ++step) {
      camera.position.x += 0.0071F;
      const auto moved = Shot(renderer);
      // A single green pixel would be a gap between tiles.
      EXPECT_EQ(std::ranges::count(moved, GREEN), 0);
      // Compares the start of the top row with the still picture shifted left by whole pixels.
      // Stopping at 260 keeps even the shift of 3 inside the row of 270. Tiles that rounded their
      // positions separately would match no single shift.
      const auto isShiftedBy = [&](int pixels) {
        return std::equal(moved.begin(), moved.begin() + 260, still.begin() + pixels);
      };
      EXPECT_TRUE(std::ranges::any_of(std::array{0, 1, 2, 3}, isShiftedBy)) << size << ' ' << step;
    }
  }
}

// One renderer lives through all the changes and may reuse what it painted before, while a fresh
// one paints each state from nothing. Both must agree after every change, or something stale was
// left behind.
TEST_F(Drawing, RepaintingOnlyTheChangeGivesTheSamePicture) {
  SceneObject& effect = Put("effects/explosion#3", {});
  effect.spriteRenderer.size = 8;
  SceneObject& player = Put("player/down#a", {});
  auto& panel = screen.Add<Panel>({50, 50, 50, 400}, BoxStyle{WHITE, BLACK, BLACK, 2, 12});
  auto& text =
      screen.Add<Text>({.top = 470}, TextStyle{.outlined = true}, "スライムに１２のダメージ");
  // The changes are cumulative and run in order: each starts from the scene that the one before it
  // left.
  const std::function<void()> changes[] = {[&] { text.SetText("スライムに３の"); },
                                           [&] { panel.SetActive(false); },
                                           [&] { player.rotation = 45; },
                                           [&] {
                                             player.position = {1.3F, -2};
                                           },
                                           [&] { effect.SetActive(false); },
                                           [&] { player.scale = 1.7F; },
                                           [&] { text.color.a = 0.5F; }};
  auto before = Shot(renderer);
  for (const auto& change : changes) {
    change();
    OffscreenRenderer fresh(270, 480);
    const auto after = Shot(renderer);
    // The pointer difference is the index of the change that failed.
    EXPECT_TRUE(after == Shot(fresh)) << &change - changes;
    // Each change must also alter the picture, or the comparison above would prove nothing. The
    // exchange returns the previous shot and stores this one for the next round.
    EXPECT_FALSE(after == std::exchange(before, after));
  }
}

TEST_F(Drawing, AWideWindowGetsBarsAndAClearTagNoInk) {
  static constexpr std::array<NamedColor, 1> PALETTE{{{"clear", CLEAR}}};
  screen.Add<Text>({}, TextStyle{.format = {.palette = PALETTE}, .outlined = true},
                   "<color=clear>鎧");
  OffscreenRenderer wide(400, 320);
  const auto pixels = Shot(wide);
  // At 9:16 a height of 320 allows a width of 180, which leaves bars of (400 - 180) / 2 = 110 on
  // each side. The full count of green also shows that neither the clear glyph nor its outline
  // left a mark.
  EXPECT_EQ(std::ranges::count(pixels, GREEN), 180 * 320);
  EXPECT_EQ(std::ranges::find(pixels, GREEN) - pixels.begin(), 110);
}

TEST_F(Drawing, AnOutlineSurroundsItsGlyphEvenly) {
  screen.Add<Text>({}, TextStyle{.format = {.size = 80}, .outlined = true}, "口");
  const auto pixels = Shot(renderer);
  const auto at = [&pixels](int x, int y) { return pixels[static_cast<std::size_t>(y) * 270 + x]; };
  const auto isInk = [](std::uint32_t pixel) { return pixel != GREEN; };
  // True when the top two bits of each channel are set, that is, when each is at least 192. This
  // takes in the nearly white pixels at the glyph's smoothed edge.
  const auto isWhite = [](std::uint32_t pixel) { return (pixel & 0xC0C0C0) == 0xC0C0C0; };

  // The widths of the outline before the first white and after the last, along a line of pixels.
  const auto rims = [&](auto pixel, int length) {
    std::vector<std::uint32_t> line;
    for (int i = 0; i < length; ++i) line.push_back(pixel(i));
    const auto ink = std::ranges::find_if(line, isInk) - line.begin();
    const auto white = std::ranges::find_if(line, isWhite) - line.begin();
    // The reversed search counts from the far end, so the difference below is again outline first,
    // then white.
    const auto lastInk = std::ranges::find_if(line.rbegin(), line.rend(), isInk) - line.rbegin();
    const auto lastWhite =
        std::ranges::find_if(line.rbegin(), line.rend(), isWhite) - line.rbegin();
    return std::pair(white - ink, lastWhite - lastInk);
  };
  // Pixels run row by row, so the first ink lies in the topmost inked row, at its leftmost inked
  // pixel.
  const auto ink = std::ranges::find_if(pixels, isInk) - pixels.begin();
  const int top = static_cast<int>(ink / 270);
  // Ten pixels to the right gets past the outline's corner, so the vertical line crosses the top
  // stroke.
  const int middleX = static_cast<int>(ink % 270) + 10;
  const auto [left, right] = rims([&](int x) { return at(x, top + 20); }, 270);
  const auto [above, below] = rims([&](int y) { return at(middleX, y); }, 120);
  for (const auto rim : {left, right, above, below}) EXPECT_GE(rim, 2);
  // One pixel of difference is allowed, since the glyph need not sit on whole pixels.
  EXPECT_LE(std::abs(left - right), 1);
  EXPECT_LE(std::abs(above - below), 1);
}

TEST_F(Drawing, AMissingPictureIsNamed) {
  Put("board/nothing#a", {});
  // Naming a picture that does not exist is accepted by Put; the error comes only when it is
  // drawn.
  EXPECT_THAT([this] { Shot(renderer); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("art/board/nothing")));
}

TEST(Variants, KeepWhatIsUnconditionalOrAskedFor) {
  // The commented-out tag must not count as an opened group, and the inner group makes the end of
  // the outer one a matter of depth.
  const char* svg = R"(<a/><!-- <g> --><g data-when="1 x"><g><b/></g><c data-when="10"/></g><d/>)";
  // Conditions match whole words, so 10 does not satisfy "1 x". The outer group goes with all it
  // holds, even the child that asks for 10.
  EXPECT_EQ(Svg::SelectVariant(svg, "10"), "<a/><d/>");
  // The wanted names are separated by commas, and one match is enough to keep an element.
  EXPECT_EQ(Svg::SelectVariant(svg, "y,1"), R"(<a/><g data-when="1 x"><g><b/></g></g><d/>)");
}

}  // namespace
}  // namespace kelvantor
