/*
 * Kills a child process at varying moments while it saves in an endless loop, then loads the file
 * and checks that the records agree. A save puts one number into the system data, the floor data
 * and the player's messages, so a mixture of two saves shows up as differing numbers. The child
 * carries on from the state the previous round left.
 */
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/save/save_util.h"
#include "platform/storage/sqlite_file.h"
#include "platform/strings.h"

namespace kelvantor {
namespace {

// A game reduced to its records. Every save stamps them all with the next number.
struct SavingGame {
  explicit SavingGame(const std::filesystem::path& path) : file(path) {}

  bool Load() { return save.LoadSystemData() && save.LoadGameData(player); }

  void Begin() {
    records.dungeonData = DungeonData(0, records.systemData);
    player = PlayerData(records.systemData, records.dungeonData);
    SaveNext();
  }

  void SaveNext() {
    const int stamp = (records.systemData.maxDamage + 1) % 1000;
    records.systemData.maxDamage = records.floorData.turn = stamp;
    player.messages.assign(Setting::MESSAGE_MAX, Cat("スライムに", stamp, "のダメージ"));
    save.SaveGameData(player, {}, true);
    save.SaveToPhysicalMemory();
  }

  // The order of these members matters: store is built on file, and save on store and records.
  SqliteFile file;
  Preferences store{file};
  SavedRecords records;
  PlayerData player;
  SaveUtil save{store, records};
};

void KillWhileSaving(const std::filesystem::path& path, std::chrono::microseconds after) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SavingGame game(path);
    game.Load();
    // Closing the write end is the ready signal. It comes after loading, so that the delay is
    // spent on saving.
    close(ready[1]);
    while (true) game.SaveNext();
  }
  // The parent must drop its own copy of the write end, or the read below would never see end of
  // file.
  close(ready[1]);
  char nothing = 0;
  EXPECT_EQ(read(ready[0], &nothing, 1), 0);
  close(ready[0]);
  std::this_thread::sleep_for(after);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST(Kill, AProcessKilledWhileSavingLeavesOneWholeState) {
  const auto folder = std::filesystem::temp_directory_path() / Cat("kelvantor-kill-", getpid());
  const auto path = folder / "save.db";
  // This temporary is destroyed before the first fork; an SQLite connection must not be carried
  // into a child process.
  SavingGame(path).Begin();

  std::mt19937 chance(1);
  for (int round = 0; round < 200 && !HasFailure(); ++round) {
    KillWhileSaving(path, std::chrono::microseconds(chance() % 20'000));
    SavingGame game(path);
    EXPECT_TRUE(game.Load()) << "round " << round;
    const int stamp = game.records.systemData.maxDamage;
    EXPECT_EQ(game.records.floorData.turn, stamp);
    EXPECT_EQ(game.player.messages.at(0), Cat("スライムに", stamp, "のダメージ"));
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kelvantor
