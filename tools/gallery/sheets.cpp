/*
 * Lays sprites out in captioned grids and saves them as numbered PNG pages. The public functions
 * turn the game's own tables into a flat list of exhibits, so a new monster or effect clip shows
 * up without a change here. WriteSheets cuts that list into pages, and WritePage builds a widget
 * tree for each, lays it out and draws it off screen. Position in the list decides row and column,
 * so the order of the exhibits and the column count of the grid must fit together.
 */
#include "gallery/sheets.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "data/setting.h"
#include "engine/facing.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/strings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/board_objects.h"
#include "scenes/effect_clips.h"
#include "scenes/theme.h"

namespace kelvantor::gallery {
namespace {

// A sheet has the shape of the screen, but more pixels.
constexpr float PIXELS_PER_UNIT = 2.5F;
constexpr Rect PAGE{0, 0, Canvas::WIDTH, Canvas::MIN_HEIGHT};
// Sizes are given in pixels of the PNG and divided into canvas units: 78 / 2.5 = 31.2 units, and
// 160 / 2.5 = 64.
constexpr float BOARD_SIZE = 78 / PIXELS_PER_UNIT;
constexpr float DICTIONARY_SIZE = 160 / PIXELS_PER_UNIT;
constexpr float CAPTION_HEIGHT = 10;

// One cell of a sheet. Both strings are owned, because the names are put together on the fly.
struct Exhibit {
  std::string picture;  // an empty one leaves a gap
  std::string caption;
};

struct Grid {
  float size;  // of a picture
  std::size_t columns;

  // Height of a row: the picture and the caption above it.
  float Pitch() const { return size + CAPTION_HEIGHT; }
  // The cast drops a row that would fit in part. At a page height of 960, dictionary size gives
  // 960 / 74 = 12 rows, so 96 pictures in 8 columns. The result must be at least 1, or WriteSheets
  // would take nothing off its list and loop forever.
  std::size_t PerPage() const { return columns * static_cast<std::size_t>(PAGE.height / Pitch()); }
};

// Expects at most PerPage() exhibits; the paging is done by WriteSheets.
void WritePage(const std::filesystem::path& file, std::span<const Exhibit> exhibits,
               const Grid& grid) {
  Column page;
  Row* row = nullptr;
  for (std::size_t index = 0; const Exhibit& exhibit : exhibits) {
    // Opens a row at index 0, columns, 2 * columns and so on, so row is set before its first use.
    if (index++ % grid.columns == 0) {
      row = &page.Add<Row>({.height = grid.Pitch()});
      row->packsLeft = true;
    }
    // The cell is added before the test for a gap, so an empty exhibit still takes up its column.
    Widget& cell = row->Add({.width = grid.size});
    if (exhibit.picture.empty()) continue;
    // The sprite is a child of the floor tile, so it fills the same square and is drawn over it.
    cell.Add<Image>({.top = CAPTION_HEIGHT}, "board/floor#0").Add<Image>({}, exhibit.picture);
    cell.Add<Text>({.top = 0, .height = CAPTION_HEIGHT}, theme::Label(7, Align::Start),
                   exhibit.caption);
  }

  DrawList list;
  // The widgets get their places here, so this must come before Draw.
  page.LayOut(PAGE);
  page.Draw(list, PAGE);
  OffscreenRenderer renderer(static_cast<int>(PAGE.width * PIXELS_PER_UNIT),
                             static_cast<int>(PAGE.height * PIXELS_PER_UNIT));
  renderer.Draw(list);
  renderer.SavePng(file);
}

// Writes NAME-1.png, NAME-2.png and so on.
void WriteSheets(const std::filesystem::path& name, std::span<const Exhibit> exhibits,
                 const Grid& grid) {
  // An empty list writes no file at all.
  for (int number = 1; !exhibits.empty(); ++number) {
    const std::size_t count = std::min(exhibits.size(), grid.PerPage());
    WritePage(Cat(name.string(), '-', number, ".png"), exhibits.first(count), grid);
    exhibits = exhibits.subspan(count);
  }
}

}  // namespace

void WriteMonsters(const std::filesystem::path& folder) {
  std::vector<Exhibit> portraits;
  std::vector<Exhibit> poses;
  for (const EnemySetting& monster : Setting::enemySettings) {
    portraits.push_back({Cat(monster.Picture(), "#a"), std::string(monster.name)});
    // The board sheet takes the "#a" pose with the name and then "#b" without one. Its 16 columns
    // thus hold 8 monsters a row, each pair side by side.
    poses.push_back(portraits.back());
    poses.push_back({Cat(monster.Picture(), "#b"), ""});
  }
  WriteSheets(folder / "monsters-board", poses, {BOARD_SIZE, 16});
  WriteSheets(folder / "monsters-dictionary", portraits, {DICTIONARY_SIZE, 8});
}

void WritePlayer(const std::filesystem::path& folder) {
  std::vector<Exhibit> poses;
  for (const std::string_view tags : {"a", "a,sword", "b,shield", "b,sword,shield"}) {
    // There are as many columns as facings, so each set of tags fills one row. The two extra
    // pictures then begin a row of their own.
    for (const Facing& facing : FACINGS) {
      poses.push_back({Cat(PlayerPicture(facing), '#', tags), std::string(facing.name)});
    }
  }
  poses.push_back({"player/fallen", "fallen"});
  poses.push_back({"player/arrow", "arrow"});
  WriteSheets(folder / "player", poses, {DICTIONARY_SIZE, FACINGS.size()});
}

void WriteEffects(const std::filesystem::path& folder) {
  // The clip with the most frames sets the number of columns, which gives each clip a row to
  // itself.
  const auto longest =
      static_cast<std::size_t>(std::ranges::max(EFFECT_CLIPS, {}, &EffectClip::frames).frames);
  std::vector<Exhibit> frames;
  for (const EffectClip& clip : EFFECT_CLIPS) {
    const std::size_t rowEnd = frames.size() + longest;
    for (int frame = 0; frame < clip.frames; ++frame) {
      frames.push_back({Cat(clip.picture, '#', frame), Cat(clip.trigger, ' ', frame)});
    }
    // Fills the row up with empty exhibits, which WritePage leaves as gaps. If the longest clip
    // has 8 frames, one of 5 gets 3 gaps, and the next starts at the left again.
    frames.resize(rowEnd);
  }
  WriteSheets(folder / "effects", frames, {DICTIONARY_SIZE, longest});
}

}  // namespace kelvantor::gallery
