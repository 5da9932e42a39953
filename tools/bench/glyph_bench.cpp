// What text costs when each of its glyphs is rasterised afresh, as when it first shows: plain and
// outlined, at the sizes of the messages and of the floor card, and at twice that on a dense
// screen. Each round changes the colour, so that no glyph comes from the cache. With a second
// argument of 1 it also changes the size by one, as the screens' texts do, which has the font
// itself begin again.

#include <cstdint>
#include <memory>

#include <benchmark/benchmark.h>

#include "platform/sdl/offscreen_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rich_text.h"

namespace kelvantor {
namespace {

constexpr const char* TEXT = "荒廃した遺跡第層ターン目毒石暗封混災鎧を纏う骸が魔物と戦い続ける";

void DrawFreshText(benchmark::State& state, bool outlined) {
  const auto size = static_cast<float>(state.range(0));
  const bool resizes = state.range(1) != 0;
  std::shared_ptr<const TextLayout> layouts[2];
  for (int i = 0; i < 2; ++i) {
    layouts[i] = std::make_shared<const TextLayout>(
        LayOutText(TEXT, {.size = size + static_cast<float>(i), .wraps = false}, Canvas::WIDTH));
  }
  OffscreenRenderer renderer(Canvas::WIDTH, Canvas::MIN_HEIGHT);
  std::uint32_t round = 0;
  for ([[maybe_unused]] auto iteration : state) {
    ++round;
    renderer.Draw({{{0, 0, Canvas::WIDTH, Canvas::MIN_HEIGHT},
                    DrawText{.layout = layouts[resizes ? round % 2 : 0],
                             .origin = {0, 100},
                             .color = Color::Hex(round),
                             .outlined = outlined}}});
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(layouts[0]->lines.at(0).glyphs.size()));
}

void PlainText(benchmark::State& state) { DrawFreshText(state, false); }
void OutlinedText(benchmark::State& state) { DrawFreshText(state, true); }

BENCHMARK(PlainText)->ArgsProduct({{18, 28, 56}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(OutlinedText)->ArgsProduct({{18, 28, 56}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvantor
