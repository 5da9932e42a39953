// Writes every picture and every screen of the game as PNG files, drawn by the game's own renderer.

#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "gallery/sheets.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/strings.h"
#include "support/screen_tour.h"
#include "usage.h"

namespace kelvantor::gallery {
namespace {

using Tour = void (*)(GameDriver&, const ScreenVisitor&);

// Each screen at 9:16 and, as "-tall", at 9:20.
void WriteScreens(const std::filesystem::path& folder, std::string_view part, Tour tour) {
  // The same game serves the whole tour: the tour brings up a screen, calls back with its name,
  // and goes on once both pictures are saved.
  GameDriver game;
  tour(game, [&](std::string_view screen) {
    // The tall shape comes first, so the game is back at MIN_HEIGHT whenever the tour takes over
    // again.
    for (const float height : {Canvas::MAX_HEIGHT, Canvas::MIN_HEIGHT}) {
      Reshape(game, height);
      // Width and height are fixed when a renderer is made, so each shape needs its own.
      OffscreenRenderer renderer(Canvas::WIDTH, static_cast<int>(height));
      renderer.Draw(game.app->Draw());
      const std::string_view shape = height == Canvas::MAX_HEIGHT ? "-tall" : "";
      // A screen called "x" in the "late" tour gives late-x-tall.png and then late-x.png. The part
      // keeps equal screen names of different tours from overwriting each other.
      renderer.SavePng(folder / Cat(part, '-', screen, shape, ".png"));
    }
  });
}

void WriteAll(const std::filesystem::path& folder) {
  // A folder that exists already is fine. One that can't be made throws, which main turns into
  // exit code 1.
  std::filesystem::create_directories(folder);
  WriteMonsters(folder);
  WritePlayer(folder);
  WriteEffects(folder);
  WriteScreens(folder, "new", TourNewHub);
  WriteScreens(folder, "late", TourLateHub);
  WriteScreens(folder, "dungeon", TourDungeon);
}

}  // namespace
}  // namespace kelvantor::gallery

namespace {

constexpr std::string_view USAGE =
    "usage: kelvantor_gallery DIR\n"
    "Writes every monster, pose, effect and screen into the folder DIR as PNG files.";

}  // namespace

int main(int argc, char** argv) {
  // A value here is the exit code of an option already answered, so nothing gets drawn.
  if (const auto code = kelvantor::tools::AnswerOptions(argc, argv, USAGE)) return *code;
  if (argc != 2) {
    std::cerr << USAGE << '\n';
    // 2 stands for a wrong call, 1 for a failure while drawing or writing.
    return 2;
  }
  try {
    kelvantor::gallery::WriteAll(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "kelvantor_gallery: " << error.what() << '\n';
    return 1;
  }
}
