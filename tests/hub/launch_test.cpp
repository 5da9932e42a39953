/*
 * Drives the game from launch to exit on headless devices: the opening, the dialogs that queue up
 * over the title, quitting while the save fails, a save that fails its check, and the daily bonus.
 * Several tests launch repeatedly on the same devices, so a later launch reads what an earlier one
 * stored. Expectations look at the dialog, the buttons and the stored records. The test on a real
 * disk builds its own devices and application instead of using the fixture.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "hub/hub_test.h"
#include "platform/storage/sqlite_file.h"
#include "platform/strings.h"
#include "scenes/game.h"

namespace kelvantor {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;
using Launching = HubTest;

TEST_F(Launching, ANewcomerReadsTheOpeningAndTakesTheFirstMedal) {
  Launch();
  EXPECT_EQ(FindButton("Dungeon"), nullptr);
  EXPECT_EQ(devices.music, ClipOf(BGM::Gamestart));
  // The opening takes three taps in all: the first changes the music to the story's, and the last
  // brings the title's music and the medal's dialog.
  Tap("StoryNext");
  EXPECT_EQ(devices.music, ClipOf(BGM::Story));
  TapEach({"StoryNext", "StoryNext"});
  EXPECT_EQ(devices.music, ClipOf(BGM::Title));
  EXPECT_EQ(Dialog(), "銅称号「目覚め」を獲得した");
  EXPECT_EQ(FindButton("ConfirmCancel"), nullptr);
  Tap("ConfirmOK");

  Launch();
  EXPECT_TRUE(Shows("ver.1.0.0"));
  // Continue is on the menu but cannot be pressed, since no run has been suspended yet.
  EXPECT_FALSE(FindButton("Continue")->interactable);
  EXPECT_FALSE(Game().player->hub.bloodStoneView->IsShown());
  Tap("Quit");
  EXPECT_TRUE(app->IsQuitting());
}

TEST_F(Launching, MedalsComeInOrderThenTheVersionNoticeOnce) {
  LaunchToMenu([](SystemData& system) {
    system.version = "0.9";
    // Every medal is found except the two queued ones and Medal::All. Medal::All is not in
    // medalList, so its dialog shows that handing out the last two completes the set.
    system.medalFound.fill(true);
    system.medalList = {Medal::CreateDungeon, Medal::Memoirs};
    for (Medal medal : {Medal::CreateDungeon, Medal::Memoirs, Medal::All}) {
      system.medalFound[medal] = false;
    }
  });
  const int writes = devices.saveFile.writes;
  for (std::string_view medal : {"「墓開き」", "「墓荒らし」", "白金称号"}) {
    EXPECT_THAT(Dialog(), HasSubstr(medal));
    // Nothing is written while medals are still being handed out; by the time the version notice
    // is up, they are stored.
    EXPECT_EQ(devices.saveFile.writes, writes);
    Tap("ConfirmOK");
  }
  EXPECT_THAT(Dialog(), HasSubstr("ver.1.0.0 に更新されました。"));
  EXPECT_TRUE(Stored().medalFound[Medal::All]);

  // The notice was not confirmed before this launch, and it still does not come a second time.
  Launch();
  EXPECT_EQ(Dialog(), "");
}

TEST_F(Launching, QuittingWhileTheSaveFailsStaysInTheMansionUntilTheSaveHolds) {
  LaunchToMenu();
  // A change that is not saved yet, so that the stored value at the end proves which save went
  // through.
  System().bloodStone = 7;
  devices.saveFile.diskFull = true;
  Tap("Quit");
  EXPECT_FALSE(app->Leave());
  EXPECT_FALSE(app->IsQuitting());
  EXPECT_TRUE(Shows("セーブに失敗したため、終了しませんでした"));

  devices.saveFile.diskFull = false;
  RunFor(1);
  Tap("SaveWarning");
  Tap("Quit");
  EXPECT_TRUE(app->Leave());
  EXPECT_EQ(Stored().bloodStone, 7);
}

TEST_F(Launching, QuitEndsTheGameUnderALastingFaultOnceItsWarningHasBeenUpASecond) {
  LaunchToMenu();
  System().bloodStone = 7;
  devices.saveFile.diskFull = true;
  Tap("Quit");
  EXPECT_FALSE(app->Leave());
  // Asking again at once does not get past the failing save. Only after a second of running and a
  // tap on the warning does the third Quit succeed, with the disk still full.
  Tap("Quit");
  EXPECT_FALSE(app->Leave());
  RunFor(1);
  Tap("SaveWarning");
  Tap("Quit");
  EXPECT_TRUE(app->Leave());
}

// The file is named, and left for the player to put a backup in its place or to start afresh.
TEST_F(Launching, DamagedProgressIsToldAndEndsOnAFailureHoweverItIsLeft) {
  LaunchToMenu();
  devices.saveFile.entries["Hash1"] = "forged";
  const MemoryFile::Entries damaged = devices.saveFile.entries;
  const int writes = devices.saveFile.writes;
  // The three ways out are OK, cancel and quitting the application. Each ends the game, so each
  // gets a launch of its own on the same damaged entries.
  const std::function<void()> waysOut[] = {[] { Hub().ConfirmOK(); }, [] { Hub().ConfirmCancel(); },
                                           [this] { app->Quit(); }};
  for (const auto& leave : waysOut) {
    // The message is written during the launch, so the capture has to begin before it.
    testing::internal::CaptureStderr();
    Launch();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("kelvantor: the saved progress in memory:save.db fails its check"));
    EXPECT_THAT(Dialog(), StartsWith("不正なデータが検出されました\r\nゲームを起動できません\r\n"));
    EXPECT_THAT(Dialog(), HasSubstr("memory:save.db\r\nファイルには手を加えていません。"));
    EXPECT_THAT(Dialog(), HasSubstr("バックアップ"));
    leave();
    EXPECT_TRUE(app->EndsOnFailure());
    EXPECT_TRUE(app->Leave());
  }
  // Both checks span all three launches: no write was made, and the entries equal the copy taken
  // before the first one.
  EXPECT_EQ(devices.saveFile.writes, writes);
  EXPECT_TRUE(devices.saveFile.entries == damaged);
}

// The player may leave in the moment before the dialog comes up.
TEST_F(Launching, DamagedProgressLeftBeforeItsDialogIsToldAndEndsOnAFailureToo) {
  LaunchToMenu();
  devices.saveFile.entries["Hash1"] = "forged";
  // The application is built by hand here because the test must stop as soon as
  // GameManager::instance exists, which is before the dialog is up.
  Kill();
  testing::internal::CaptureStderr();
  app = std::make_unique<Application>(devices);
  StartGame(*app);
  RunUntil([] { return GameManager::instance != nullptr; });
  app->Quit();
  EXPECT_TRUE(app->Leave());
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("fails its check"));
  EXPECT_TRUE(app->EndsOnFailure());
}

// On the disk, the refusal writes nothing: not a byte of the save, nor a file beside it.
TEST(LaunchingFromDisk, DamagedProgressLeavesTheFileByteForByte) {
  std::string folder = testing::TempDir() + "kelvantor-XXXXXX";
  // mkdtemp replaces the X's in place, which is why the folder's name is a mutable string.
  ASSERT_TRUE(mkdtemp(folder.data()));
  const fs::path save = fs::path(folder) / "save.db";
  const auto bytes = [&save] {
    std::ostringstream read;
    read << std::ifstream(save, std::ios::binary).rdbuf();
    return read.str();
  };
  {
    // Writes a valid save and then overwrites its Hash1, so that the check fails. The block closes
    // the file before its bytes are read for comparison.
    SqliteFile file(save);
    Preferences store(file);
    SavedRecords records;
    SaveUtil(store, records).SaveSystemData();
    store.Set("Hash1", "x");
    store.Flush();
  }
  const std::string before = bytes();

  struct DiskDevices : HeadlessDevices {
    explicit DiskDevices(const fs::path& path) : file(path) {}
    PreferenceFile& SaveFile() override { return file; }
    SqliteFile file;
  };
  {
    DiskDevices devices(save);
    Application app(devices);
    StartGame(app);
    // The order of the tests matters: the game is looked at only once its instance exists, and the
    // hub only once there is a player.
    const auto asked = [] {
      return GameManager::instance && Game().player && Game().player->hub.titleConfrim->IsShown();
    };
    // Bounded to ten seconds of steps, so a dialog that does not come up fails the test instead of
    // hanging it.
    for (int step = 0; step < 10 * STEPS_PER_SECOND && !asked(); ++step) devices.Step(app);
    ASSERT_TRUE(asked());
    app.scene.Find<Title>("Title").ConfirmOK();
    EXPECT_TRUE(app.Leave());
    EXPECT_TRUE(app.EndsOnFailure());
  }
  EXPECT_TRUE(bytes() == before);
  // One entry means save.db alone, with no journal or other file left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  fs::remove_all(folder);
}

TEST_F(Launching, TheDailyBonusIsPaidOnceADay) {
  LaunchAt(2);
  devices.now = DateTime::Of(2026, 4, 2);
  Launch();
  Tap("StoryNext");
  EXPECT_EQ(Dialog(), "血石を1つ手に入れた");
  Hub().StoryDetailNext();
  EXPECT_EQ(System().bloodStone, 2);
  EXPECT_EQ(Game().player->hub.bloodStoneText->GetText(), "2");
  CloseWindow();

  // The first time is later on the day already paid, the second a month before it, as after
  // setting the clock back. Neither brings the bonus page up.
  for (const DateTime when : {DateTime::Of(2026, 4, 2, 23, 58), DateTime::Of(2026, 3, 1)}) {
    devices.now = when;
    Launch();
    EXPECT_EQ(FindButton("StoryNext"), nullptr);
  }
}

TEST_F(Launching, NoBonusComesBeforeBloodStonesDo) {
  LaunchAt(1);
  devices.now = DateTime::Of(2026, 4, 2);
  Launch();
  EXPECT_EQ(FindButton("StoryNext"), nullptr);
}

TEST_F(Launching, CancelNeverCommitsAQuestionButStillHandsOutMedals) {
  LaunchToMenu();
  int commits = 0;
  const auto ask = [&] { Hub().Ask(TITLE_CONFIRM::ExDungeonRemove, "？", [&] { ++commits; }); };
  // With a medal waiting, cancelling the question must still move on to the medal's dialog, while
  // the commit stays uncalled.
  System().medalList = {Medal::CreateDungeon};
  ask();
  Tap("ConfirmCancel");
  EXPECT_THAT(Dialog(), HasSubstr("墓開き"));
  Tap("ConfirmOK");
  EXPECT_EQ(commits, 0);

  ask();
  // The second OK finds the question already answered, so the count stays at one.
  Hub().ConfirmOK();
  Hub().ConfirmOK();
  EXPECT_EQ(commits, 1);
}

// Every room of the main menu looks locked exactly while a tap on it is refused.
TEST_F(Launching, TheMainMenuLocksTheRoomsThatWouldRefuse) {
  LaunchToMenu();
  // Going back to 0 checks that the rooms lock again, not only that they open.
  for (const int progress : {0, 1, 0}) {
    System().progressStory = progress;
    for (const std::string_view room :
         {"ExDungeon", "WorkShop", "DollHouse", "Information", "Dictionary", "Ranking", "Help"}) {
      SCOPED_TRACE(Cat(room, " at ", progress));
      // Read before the tap, because the tap replaces the menu with a dialog or another screen.
      const bool looksLocked = LooksLocked(room);
      Tap(room);
      EXPECT_EQ(looksLocked, !Dialog().empty());
      Tap(Dialog().empty() ? "Back" : "ConfirmOK");
      Hub().DisplayMain();
    }
  }
}

}  // namespace
}  // namespace kelvantor
