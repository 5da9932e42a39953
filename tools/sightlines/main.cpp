// Counts, over many floor starts, the monsters in sight that the screen draws under its header,
// its message window or its minimap, or cuts at its sides.

#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "enemies/enemy.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/strings.h"
#include "support/board_view.h"
#include "support/screen_tour.h"
#include "usage.h"

namespace kelvantor {
namespace {

constexpr std::string_view HELP =
    "usage: kelvantor_sightlines [STARTS [FIRST_SEED [DIR]]]\n"
    "\n"
    "Starts STARTS new floors (300 unless given) in turn in each story dungeon, the clock of the\n"
    "first set by FIRST_SEED (0 unless given). For each, at 540x960 and at 540x1200, it counts\n"
    "the monsters in sight of which something is drawn, by their steps from the player, and\n"
    "those drawn in part under the status line, the message window or the minimap, cut by a\n"
    "side of the window, or under the controls. A monster is its picture's opaque part, its HP\n"
    "bar and its facing marker. Given a DIR, it also writes each start's screens there as PNG\n"
    "files.";

constexpr int STORY_DUNGEONS = 7;
// In pixels, and so also the precision of a silhouette: edges are found to 1/128 of the picture.
constexpr int PICTURE_SIDE = 128;

// The opaque part of each picture, as fractions of its square.
class Silhouettes {
 public:
  // Measures a picture when its name first turns up and answers from the map afterwards, since
  // each measurement takes two drawings and two readings of the pixels.
  Rect operator()(const Enemy& enemy) {
    const std::string& picture = enemy.spriteRenderer.picture;
    auto [found, added] = boxes.try_emplace(picture);
    if (added) found->second = Measure(picture);
    return found->second;
  }

 private:
  // What differs from either of two grounds is picture.
  Rect Measure(const std::string& picture) {
    // One ground would not do: an opaque magenta pixel looks like bare ground on magenta, but
    // stands out on green. A half transparent pixel differs from the ground too and counts as
    // picture.
    constexpr std::array<Color, 2> GROUNDS{Color::Hex(0xff00ff), Color::Hex(0x00ff00)};
    std::array<std::vector<std::uint32_t>, 2> drawn;
    for (int i = 0; i < 2; ++i) {
      const Rect square{0, 0, PICTURE_SIDE, PICTURE_SIDE};
      // The box comes first and covers the whole square, so nothing of the previous drawing shows
      // through where the picture is transparent.
      renderer.Draw({{square, DrawBox{square, {.fill = GROUNDS.at(i)}}},
                     {square, DrawPicture{.picture = picture, .rect = square}}});
      drawn.at(i) = renderer.Pixels();
    }
    // The pixels come row by row, each row as wide as the renderer.
    constexpr auto ROW = static_cast<std::size_t>(Canvas::WIDTH);
    // The box starts inside out, so the first picture pixel found sets all four edges.
    int left = PICTURE_SIDE, top = PICTURE_SIDE, right = 0, bottom = 0;
    for (int y = 0; y < PICTURE_SIDE; ++y) {
      for (int x = 0; x < PICTURE_SIDE; ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * ROW) + static_cast<std::size_t>(x);
        // Whole pixel values are compared, so Pixels() has to give plain 0xRRGGBB with the top
        // byte zero.
        if (drawn[0][i] == 0xff00ff && drawn[1][i] == 0x00ff00) continue;
        left = std::min(left, x);
        top = std::min(top, y);
        // The right and bottom edges lie one past the last pixel. A picture covering x from 32 to
        // 95 gets left = 32 / 128 = 0.25 and width = (96 - 32) / 128 = 0.5.
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
      }
    }
    const float side = PICTURE_SIDE;
    return {left / side, top / side, (right - left) / side, (bottom - top) / side};
  }

  // At one pixel a unit; the picture takes the upper left corner.
  OffscreenRenderer renderer{static_cast<int>(Canvas::WIDTH), static_cast<int>(Canvas::MIN_HEIGHT)};
  std::map<std::string, Rect> boxes;
};

// Counts of sightings for one band of distance. A monster can be under several things at once, so
// the columns need not add up to seen.
struct Tally {
  int seen = 0, header = 0, log = 0, minimap = 0, side = 0, controls = 0, clear = 0;

  void Add(const Sighting& sighting) {
    ++seen;
    // The flags are bools and add 0 or 1.
    header += sighting.underHeader;
    log += sighting.underLog;
    minimap += sighting.underMinimap;
    side += sighting.cutBySide;
    controls += sighting.underControls;
    clear += sighting.IsClear();
  }
};

// The first three are in the order of BandOf's results. The last is the total, which Run reaches
// with back(), so "all" must stay at the end.
constexpr std::array<std::string_view, 4> BANDS{"1 step", "2-3 steps", "4+ steps", "all"};
// The tallies in Run use the same index as this array.
constexpr std::array<float, 2> HEIGHTS{Canvas::MIN_HEIGHT, Canvas::MAX_HEIGHT};

// Steps 0 and 1 give band 0, 2 and 3 give band 1, and anything farther gives band 2.
std::size_t BandOf(int distance) { return distance <= 1 ? 0 : distance <= 3 ? 1 : 2; }

// Sets a number flush right in 8 characters: 42 gets 8 - 2 = 6 spaces. Counting at most 7 digits
// keeps one space before a longer number, and keeps the subtraction from going below zero.
std::string Cell(int count) {
  std::string text = Cat(count);
  return std::string(8 - std::min<std::size_t>(text.size(), 7), ' ') + text;
}

void Print(float height, const std::array<Tally, BANDS.size()>& tallies) {
  std::cout << "540x" << height << "      seen  header     log minimap    side controls"
            << "   clear\n";
  for (std::size_t band = 0; band < BANDS.size(); ++band) {
    const Tally& t = tallies.at(band);
    std::cout << std::string(BANDS.at(band)) << std::string(10 - BANDS.at(band).size(), ' ')
              << Cell(t.seen) << Cell(t.header) << Cell(t.log) << Cell(t.minimap) << Cell(t.side)
              << Cell(t.controls) << Cell(t.clear) << '\n';
  }
}

// Takes its size from the canvas as it is now, so the game must be reshaped before the call.
void SaveScreen(GameDriver& game, const std::filesystem::path& file) {
  const Rect& screen = game.app->canvas.Bounds();
  OffscreenRenderer renderer(static_cast<int>(screen.width), static_cast<int>(screen.height));
  renderer.Draw(game.app->Draw());
  renderer.SavePng(file);
}

// Plays all starts in one game and collects one tally for each height and band. The silhouettes
// live as long as the run, so each picture is measured once for all floors.
int Run(int starts, int firstSeed, const std::optional<std::filesystem::path>& folder) {
  GameDriver game;
  game.LaunchToMenu();
  Silhouettes silhouettes;
  std::array<std::array<Tally, BANDS.size()>, HEIGHTS.size()> tallies{};
  for (int start = 0; start < starts; ++start) {
    // Consecutive starts go through the dungeons in turn: start 6 is in dungeon 6 and start 7 in
    // dungeon 0 again.
    const int dungeon = start % STORY_DUNGEONS;
    const int lastFloor = DungeonData(dungeon, Game().systemData).lastFloor;
    // Each start's clock, and so its seed, is its own.
    game.devices.now = DateTime::Of(2026, 4, 1, 9).AddMinutes(firstSeed + start);
    // Varies the milliseconds as well as the minutes: seeds 1 and 2 add 919 and 838. As 7919
    // shares no factor with 1000, a thousand seeds in a row add a thousand different values.
    game.devices.now.milliseconds += (firstSeed + start) * 7919 % 1000;
    // The previous start left the game at the last of HEIGHTS. Going back first lets each floor
    // begin at the same shape.
    Reshape(game, Canvas::MIN_HEIGHT);
    // The floor goes up by one after each round of the dungeons and wraps at the last. Start 15 is
    // dungeon 1 with 15 / 7 = 2, so floor 3 if the dungeon is that deep.
    StartNewFloor(game, dungeon, 1 + start / STORY_DUNGEONS % lastFloor);
    // Both heights look at the same floor, so their tables can be compared.
    for (std::size_t shape = 0; shape < HEIGHTS.size(); ++shape) {
      Reshape(game, HEIGHTS.at(shape));
      if (folder)
        SaveScreen(game,
                   *folder / Cat("start", start, '-', static_cast<int>(HEIGHTS.at(shape)), ".png"));
      // Passed by reference, so that the renderer and the boxes measured so far are kept from call
      // to call, not copied.
      for (const Sighting& sighting : SightMonsters(std::ref(silhouettes))) {
        // Each sighting is counted twice, in its own band and in the total.
        tallies.at(shape).at(BandOf(sighting.distance)).Add(sighting);
        tallies.at(shape).back().Add(sighting);
      }
    }
  }
  std::cout << starts << " floor starts\n";
  for (std::size_t shape = 0; shape < HEIGHTS.size(); ++shape) {
    Print(HEIGHTS.at(shape), tallies.at(shape));
  }
  return 0;
}

}  // namespace
}  // namespace kelvantor

int main(int argc, char** argv) {
  if (const auto code = kelvantor::tools::AnswerOptions(argc, argv, kelvantor::HELP)) return *code;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  try {
    if (args.size() > 3) throw std::invalid_argument("too many arguments");
    // std::stoi throws on text without a leading number or out of range, which ends in the catch
    // below. With 0 starts the tables are printed with zeros.
    const int starts = args.empty() ? 300 : std::stoi(std::string(args[0]));
    const int firstSeed = args.size() < 2 ? 0 : std::stoi(std::string(args[1]));
    std::optional<std::filesystem::path> folder;
    // Sets folder and creates it in one go, before the first floor, so a bad path fails at once
    // and not after a long run.
    if (args.size() == 3) std::filesystem::create_directories(*(folder = args[2]));
    return kelvantor::Run(starts, firstSeed, folder);
  } catch (const std::exception& error) {
    std::cerr << "kelvantor_sightlines: " << error.what() << "\n" << kelvantor::HELP << '\n';
    return 1;
  }
}
