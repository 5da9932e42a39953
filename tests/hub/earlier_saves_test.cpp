#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "hub/hub_test.h"
#include "platform/storage/json.h"
#include "platform/storage/sqlite_file.h"
#include "platform/strings.h"

namespace kelvantor {
namespace {

namespace fs = std::filesystem;

// Save files that an earlier release of the game wrote as it was played, each its whole save.db.
struct EarlierSave {
  const char* file;
  int memoirs;
  int runsLogged;
  bool runStored;

  friend void PrintTo(const EarlierSave& save, std::ostream* out) { *out << save.file; }
};

const EarlierSave SAVES[] = {
    // A warrior's first run, lost on the second floor of the first dungeon; no run stored.
    {.file = "progress_in_the_hub", .memoirs = 2, .runsLogged = 1, .runStored = false},
    // The next run, left on its first floor through the menu while two monsters stood on it.
    {.file = "suspended_mid_floor", .memoirs = 2, .runsLogged = 1, .runStored = true},
    // That run continued, played on and ended by closing the window.
    {.file = "closed_mid_floor", .memoirs = 2, .runsLogged = 1, .runStored = true},
    // Closed in the second between 次の階層へ and the next floor.
    {.file = "closed_before_the_next_floor", .memoirs = 2, .runsLogged = 1, .runStored = true},
    // Closed while the next floor's card showed, before the player had a cell.
    {.file = "closed_on_the_floor_card", .memoirs = 2, .runsLogged = 1, .runStored = true},
    // The story over, memoirs of every job and rank, a full item box, a grave just raised at the
    // altar and a cleared run in the log; closed on the first floor of that grave.
    {.file = "late_progress_in_a_grave", .memoirs = 38, .runsLogged = 1, .runStored = true},
    // Two blasts split eight smogs into 32 round the player; the window closed during the second.
    {.file = "split_smogs_round_the_player", .memoirs = 1, .runsLogged = 0, .runStored = true},
};

// Where everyone stands, in the order of the monsters' list; the player's cell is left out while
// the floor's card shows, since the floor start has yet to choose it.
struct Board {
  Grid<int> map;
  std::vector<std::tuple<int, Cell, int>> monsters;  // kind, cell, HP
  std::optional<Cell> player;

  bool operator==(const Board&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Board& board) {
    out << board.monsters.size() << " monsters:";
    for (const auto& [kind, cell, hp] : board.monsters) {
      out << " " << kind << "@" << cell.x << "," << cell.y << "/" << hp;
    }
    if (board.player) out << "; the player @" << board.player->x << "," << board.player->y;
    return out;
  }
};

class EarlierSaves : public HubTest, public testing::WithParamInterface<EarlierSave> {
 protected:
  // Launches on a copy of the file, which keeps the original as it is and free for other tests.
  void LaunchOn(const std::string& name) {
    const fs::path copy = fs::temp_directory_path() / Cat("kelvantor-earlier-", getpid(), ".db");
    fs::copy_file(fs::path(KELVANTOR_EARLIER_SAVES) / Cat(name, ".db"), copy,
                  fs::copy_options::overwrite_existing);
    devices.saveFile.entries = SqliteFile(copy).Read();
    fs::remove(copy);
    Launch();
  }

  // The board as the save file holds it.
  Board Stored() const {
    const auto& entries = devices.saveFile.entries;
    FloorData floor;
    EnemiesData enemies;
    PlayerData player;
    EXPECT_TRUE(Json::Read(entries.at("FloorData"), floor));
    EXPECT_TRUE(Json::Read(entries.at("EnemiesData"), enemies));
    EXPECT_TRUE(Json::Read(entries.at("PlayerData"), player));
    Board board{.map = floor.mapData};
    for (const EnemyData& enemy : enemies.enemyDataList) {
      board.monsters.emplace_back(enemy.id, Cell{enemy.x, enemy.y}, enemy.hp);
    }
    if (!player.newFloor) board.player = Cell{player.x, player.y};
    return board;
  }

  static Board OnScreen() {
    Board board{.map = Game().floorData.mapData, .player = Game().player->toXY};
    for (const Enemy* enemy : Game().enemies) {
      if (enemy->IsAlive()) {
        board.monsters.emplace_back(enemy->enemyData.id, enemy->toXY, enemy->enemyData.hp);
      }
    }
    return board;
  }
};

TEST_P(EarlierSaves, AreReadAndTheirRunsGoOnThroughTwoMoreSaves) {
  const EarlierSave& save = GetParam();
  const auto expectProgress = [&] {
    ASSERT_TRUE(Game().dataCheck);
    EXPECT_EQ(System().memoirs.size(), save.memoirs);
    EXPECT_EQ(System().dungeonLog.size(), save.runsLogged);
  };
  LaunchOn(save.file);
  expectProgress();
  EXPECT_EQ(Dialog(), "");
  EXPECT_EQ(FindButton("Continue")->interactable, save.runStored);
  if (!save.runStored) {
    CloseWindow();
    Launch();
    expectProgress();
    return;
  }

  Board board = Stored();
  Tap("Continue");
  Settle();
  ASSERT_FALSE(Game().displayTitle) << Dialog();
  if (!board.player) board.player = Game().player->toXY;
  EXPECT_EQ(OnScreen(), board);

  const int turn = Turn();
  Press("Attack");
  EXPECT_EQ(Turn(), turn + 1);
  board = OnScreen();
  CloseAndContinue();
  expectProgress();
  EXPECT_EQ(OnScreen(), board);
  EXPECT_EQ(Turn(), turn + 1);
}

INSTANTIATE_TEST_SUITE_P(, EarlierSaves, testing::ValuesIn(SAVES),
                         [](const auto& info) { return std::string(info.param.file); });

}  // namespace
}  // namespace kelvantor
