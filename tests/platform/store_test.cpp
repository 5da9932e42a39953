/*
 * Checks on a real disk that the save keeps what was flushed, through full disks, lost or replaced
 * files and second copies of the game. Preferences hold the values and write their changes to a
 * SqliteFile on Flush, and a test then opens or reads the file to see what arrived. Since an open
 * SqliteFile shuts out any other, tests close one, by a scope or a temporary, before they look at
 * the save through another. FullDisk makes writes fail for as long as it lives.
 */
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include "platform/application.h"
#include "platform/sdl/sdl_devices.h"
#include "platform/storage/sqlite_file.h"
#include "platform/strings.h"
#include "support/headless_devices.h"
#include "support/memory_file.h"

namespace kelvantor {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// While it lives, no file of this process grows beyond 64 KiB, or the size given.
class FullDisk {
 public:
  explicit FullDisk(rlim_t room = 1 << 16) {
    // Without this, the first write beyond the limit would kill the process; ignored, the signal
    // gives way to an error from the write.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before);
    // Lowers only the soft limit. The hard one stays, so that the destructor may raise the soft
    // one again.
    const rlimit small{room, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

 private:
  rlimit before{};
};

class Store : public testing::Test {
 protected:
  // mkdtemp replaces the six X in place, so folder holds the real name from here on.
  Store() { EXPECT_TRUE(mkdtemp(folder.data())); }
  ~Store() override { fs::remove_all(folder); }

  // The folder "new" is not there at first; opening the save has to make it.
  fs::path Path() const { return fs::path(folder) / "new" / "save.db"; }
  std::string Bytes(const fs::path& file) const {
    std::ostringstream bytes;
    // A missing or empty file gives an empty text.
    bytes << std::ifstream(file).rdbuf();
    return bytes.str();
  }
  std::string Bytes() const { return Bytes(Path()); }
  void ExpectRefused(const char* reason) const {
    // Opens the save a second time, so it also shows whether another SqliteFile holds it.
    EXPECT_THAT([this] { SqliteFile(Path()).Read(); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
  }

  std::string folder = testing::TempDir() + "kelvantor-XXXXXX";
};

TEST_F(Store, OnlyWhatIsFlushedLasts) {
  // Three bytes for the character, then a quote, a zero byte and a semicolon make 6. The length is
  // given, as the text would otherwise end at the zero.
  const std::string odd("鎧'\0;", 6);
  {
    SqliteFile file(Path());
    Preferences preferences(file);
    preferences.Set("odd", odd);
    preferences.Set("empty", "");
    preferences.Set("deleted", "1");
    preferences.Flush();
    // Flushed once before it is deleted, so that there is a row on the disk to take away.
    preferences.Delete("deleted");
    preferences.Flush();
    preferences.Set("unflushed", "1");
  }
  EXPECT_THAT(SqliteFile(Path()).Read(), ElementsAre(Pair("empty", ""), Pair("odd", odd)));
}

TEST_F(Store, ValuesThatAreNotTextsReadAsTheirText) {
  // Makes the save with its table and closes it at once, so that the row can be put in through
  // SQLite itself.
  SqliteFile(Path()).Read();
  sqlite3* other = nullptr;
  sqlite3_open(Path().c_str(), &other);
  sqlite3_exec(other, "INSERT INTO prefs VALUES('number', 7), ('none', NULL), ('text', 'a')",
               nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_THAT(SqliteFile(Path()).Read(),
              ElementsAre(Pair("none", ""), Pair("number", "7"), Pair("text", "a")));
}

TEST_F(Store, AFlushWritesOnlyWhatChanged) {
  MemoryFile file;
  file.entries = {{"a", "1"}, {"b", "1"}};
  Preferences preferences(file);
  preferences.Set("a", "1");
  // Neither the same text again nor the deletion of an absent key counts as a change.
  preferences.Delete("absent");
  preferences.Flush();
  EXPECT_EQ(file.writes, 0);

  // Emptied behind the back of the preferences, so that only what the next flush writes can be
  // found: b, but not a.
  file.entries.clear();
  preferences.Set("b", "2");
  preferences.Flush();
  EXPECT_THAT(file.entries, ElementsAre(Pair("b", "2")));
}

TEST_F(Store, EveryTextTakenInHasAnEditionOfItsOwn) {
  MemoryFile file;
  file.entries = {{"a", "1"}};
  Preferences first(file);
  const Preferences second(file);
  const std::uint64_t read = first.Edition("a");
  // Two readings of the same text from the same file still differ in edition.
  EXPECT_NE(read, second.Edition("a"));

  first.Set("a", "1");
  // Setting an equal text keeps the edition; a new text gets another, and an absent key has 0.
  EXPECT_EQ(first.Edition("a"), read);
  first.Set("a", "2");
  EXPECT_NE(first.Edition("a"), read);
  first.Delete("a");
  EXPECT_EQ(first.Edition("a"), 0);
}

// Replacing a long text only marks its pages free, so that the close after it is quick.
TEST_F(Store, AReplacedTextIsNotWrittenOverWithZeros) {
  const std::string log(1 << 20, 'x');
  {
    SqliteFile file(Path());
    Preferences preferences(file);
    preferences.Set("log", log);
    preferences.Flush();
    preferences.Set("log", "");
    preferences.Flush();
  }
  // Looks for only 4000 letters in a row, since a long text is spread over many pages. Finding
  // them shows that the freed pages still hold the old text.
  EXPECT_THAT(Bytes(), HasSubstr(log.substr(0, 4000)));
}

TEST_F(Store, ASecondCopyIsRefusedWhileTheFirstIsOpen) {
  // The second round shows that closing the first copy lets the save go again.
  for (int launch = 0; launch < 2; ++launch) {
    const SqliteFile first(Path());
    ExpectRefused("another copy");
  }
}

TEST_F(Store, AnythingButASaveIsRefusedAndLeftUntouched) {
  SqliteFile(Path()).Read();
  // Keeps a sound beginning but lacks the rest of the file.
  const std::string cutShort = Bytes().substr(0, 5000);
  sqlite3* foreign = nullptr;
  sqlite3_open(Path().c_str(), &foreign);
  // Leaves a sound database that has no table of the save's name.
  sqlite3_exec(foreign, "ALTER TABLE prefs RENAME TO recipes", nullptr, nullptr, nullptr);
  sqlite3_close(foreign);

  // The list copies all four contents before the loop first writes over the file.
  for (const std::string& bytes : {Bytes(), cutShort, std::string("x"), std::string(9000, 'x')}) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // it is opened as a save.
    std::ofstream(Path()) << bytes;
    ExpectRefused("save.db");
    EXPECT_TRUE(Bytes() == bytes);
  }
}

TEST_F(Store, AFailedOpenTakesAwayWhatItMadeAndNothingElse) {
  const fs::path deep = fs::path(folder) / "a" / "b" / "save.db";
  // Braces are needed: with parentheses this would declare a variable named deep instead of
  // opening the file.
  const auto open = [&deep] { SqliteFile{deep}; };
  {
    // With no room at all, not a single byte can be written. The first attempt must take away the
    // folders it made; the second finds them already there and must leave them.
    const FullDisk full(0);
    EXPECT_THROW(open(), std::runtime_error);
    EXPECT_TRUE(fs::is_empty(folder));
    fs::create_directories(deep.parent_path());
    EXPECT_THROW(open(), std::runtime_error);
    EXPECT_TRUE(fs::is_empty(deep.parent_path()));
  }
  std::ofstream(deep) << "x";
  EXPECT_THROW(open(), std::runtime_error);
  EXPECT_TRUE(fs::exists(deep));

  // The folders are made one by one, and the second cannot be.
  const fs::path unnameable = fs::path(folder) / "c" / std::string(300, 'd') / "save.db";
  EXPECT_THROW(SqliteFile{unnameable}, std::runtime_error);
  EXPECT_FALSE(fs::exists(fs::path(folder) / "c"));
}

// The quit save of the window's close button, on the disk itself: the player makes room and
// closes again.
TEST_F(Store, AQuitThatAFullDiskRefusesWaitsForRoom) {
  // 2 MiB, far beyond the 64 KiB that FullDisk leaves.
  constexpr std::size_t RUN_SIZE = 1 << 21;
  // Headless except for the save, which is a real file on the disk.
  struct DiskDevices : HeadlessDevices {
    explicit DiskDevices(const fs::path& path) : file(path) {}
    PreferenceFile& SaveFile() override { return file; }
    SqliteFile file;
  } devices(Path());
  struct Saver : SceneObject {
    // Saves while the application quits, so a failure here decides whether it may leave.
    void onQuit() override {
      App().preferences.Set("run", std::string(RUN_SIZE, 'r'));
      App().preferences.Flush();
    }
  };
  Application app(devices);
  app.scene.Create<Saver>();
  {
    const FullDisk full;
    app.Quit();
    EXPECT_FALSE(app.Leave());
    // The refused quit is called off, and the game plays on.
    EXPECT_FALSE(app.IsQuitting());
  }
  EXPECT_TRUE(devices.file.Read().empty());
  // Lets a second of play go by before the next attempt.
  for (int step = 0; step < STEPS_PER_SECOND; ++step) devices.Step(app);
  app.Quit();
  EXPECT_TRUE(app.Leave());
  EXPECT_EQ(devices.file.Read().at("run").size(), RUN_SIZE);
}

TEST_F(Store, AStartThatFindsNoDisplayMakesNoSave) {
  // Without these variables SDL finds no display. They stay unset for the rest of the process.
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
  EXPECT_THROW(SdlDevices(Path(), "Kelvantor", "hub/window_icon"), std::runtime_error);
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(Store, AFailedFlushIsToldLeavesTheSaveWholeAndIsTriedAgain) {
  SqliteFile file(Path());
  Preferences preferences(file);
  int failures = 0;
  preferences.onFlushFailed = [&failures](std::string_view) { ++failures; };
  preferences.Set("hash", "old");
  preferences.Flush();

  preferences.Set("hash", "new");
  // Too large for the full disk, while the new hash alone would fit; both go in one flush, so
  // neither may arrive.
  preferences.Set("record", std::string(1 << 21, 'x'));
  {
    const FullDisk full;
    preferences.Flush();
  }
  EXPECT_EQ(failures, 1);
  // The failed flush has not let go of the save.
  ExpectRefused("another copy");
  EXPECT_THAT(file.Read(), ElementsAre(Pair("hash", "old")));

  // Nothing is set again: the failed changes are still pending, and this flush writes both.
  preferences.Flush();
  EXPECT_FALSE(file.LastWriteFailed());
  EXPECT_THAT(file.Read(),
              ElementsAre(Pair("hash", "new"), Pair("record", testing::SizeIs(1 << 21))));
}

// While the game plays, the save's folder is removed, or the save is moved away.
TEST_F(Store, ASaveThatLosesItsPathIsWrittenAnewWithAllThatWasSavedOrPending) {
  const fs::path moved = fs::path(folder) / "moved.db";
  for (const bool move : {false, true}) {
    std::string movedBytes;
    {
      SqliteFile file(Path());
      Preferences preferences(file);
      preferences.Set("old", "1");
      preferences.Flush();
      if (move) {
        fs::rename(Path(), moved);
        movedBytes = Bytes(moved);
      } else {
        fs::remove_all(Path().parent_path());
      }
      preferences.Set("pending", "2");
      // The new file needs "old" as well, though only "pending" has changed since the last flush.
      preferences.Flush();
      EXPECT_EQ(preferences.FailedFlushes(), 0);
      ExpectRefused("another copy");
      preferences.Set("later", "3");
      preferences.Flush();
      // The new file keeps its journal, which letting the old one go leaves alone, and is as open
      // to others as a save that SQLite makes.
      EXPECT_TRUE(fs::exists(Cat(Path().string(), "-journal")));
      const SqliteFile fresh(fs::path(folder) / "fresh.db");
      EXPECT_EQ(fs::status(Path()).permissions(),
                fs::status(fs::path(folder) / "fresh.db").permissions());
    }
    // Removed so that the next round makes a fresh one to compare with.
    fs::remove(fs::path(folder) / "fresh.db");
    EXPECT_THAT(SqliteFile(Path()).Read(),
                ElementsAre(Pair("later", "3"), Pair("old", "1"), Pair("pending", "2")));
    // No copy of it, or journal, is left beside it.
    EXPECT_THAT(std::vector<fs::directory_entry>(fs::directory_iterator(Path().parent_path()), {}),
                ElementsAre(testing::Property(&fs::directory_entry::path, Path())));
    if (move) {
      // The save that was moved away is no longer written to.
      EXPECT_TRUE(Bytes(moved) == movedBytes);
    }
    fs::remove_all(Path().parent_path());
  }
}

TEST_F(Store, AFlushWithNothingNewPutsALostSaveBack) {
  {
    SqliteFile file(Path());
    Preferences preferences(file);
    preferences.Set("old", "1");
    preferences.Flush();
    fs::remove_all(Path().parent_path());
    // No change is pending, so the flush itself has to notice that the file is gone.
    preferences.Flush();
  }
  EXPECT_THAT(SqliteFile(Path()).Read(), ElementsAre(Pair("old", "1")));
}

TEST_F(Store, AnotherFileInTheSavesPlaceIsLeftAsItIsUntilItGoes) {
  const fs::path elsewhere = fs::path(folder) / "other";
  for (const bool database : {false, true}) {
    // Clears away what the round before has left.
    fs::remove_all(Path().parent_path());
    SqliteFile file(Path());
    Preferences preferences(file);
    preferences.Set("old", "1");
    preferences.Flush();

    if (database) {
      sqlite3* other = nullptr;
      sqlite3_open(elsewhere.c_str(), &other);
      sqlite3_exec(other, "CREATE TABLE recipes(name); INSERT INTO recipes VALUES('stew')", nullptr,
                   nullptr, nullptr);
      sqlite3_close(other);
    } else {
      std::ofstream(elsewhere) << "notes";
    }
    // Puts the other file over the save while the save is still open.
    fs::rename(elsewhere, Path());
    const std::string other = Bytes();
    preferences.Set("pending", "2");
    testing::internal::CaptureStderr();
    preferences.Flush();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("save.db: it was replaced by another file, which is left as it is"));
    EXPECT_EQ(preferences.FailedFlushes(), 1);
    EXPECT_TRUE(preferences.SaveWasReplaced());
    EXPECT_TRUE(Bytes() == other);

    // Once the other file is gone, the next flush writes the whole save anew. The count of
    // failures stays at 1, as it is not reset by success.
    fs::remove(Path());
    preferences.Flush();
    EXPECT_EQ(preferences.FailedFlushes(), 1);
    EXPECT_THAT(file.Read(), ElementsAre(Pair("old", "1"), Pair("pending", "2")));
    ExpectRefused("another copy");
  }
}

// The save is moved away and a second copy of the game makes a new one at its path. The journal
// there is the second copy's, and must outlive the first copy's end.
TEST_F(Store, AGameWhosePathWasTakenLeavesTheJournalThereAlone) {
  // Held by pointer so that it can be closed in the middle of the test; before refers to it and is
  // not used after that.
  auto first = std::make_unique<SqliteFile>(Path());
  Preferences before(*first);
  before.Set("old", "1");
  before.Flush();
  fs::rename(Path(), fs::path(folder) / "moved.db");
  SqliteFile second(Path());
  Preferences after(second);
  after.Set("new", "2");
  after.Flush();
  // With nothing new to write, this flush still finds the second copy's file at the path and
  // leaves it.
  before.Flush();
  EXPECT_TRUE(before.SaveWasReplaced());

  const fs::path journal = Cat(Path().string(), "-journal");
  ASSERT_TRUE(fs::exists(journal));
  first.reset();
  EXPECT_TRUE(fs::exists(journal));
}

TEST_F(Store, ARewriteThatTheDiskRefusesLeavesNothingBehindAndIsTriedAgain) {
  SqliteFile file(Path());
  Preferences preferences(file);
  // Saved while there is room, so that writing the save anew needs these 2 MiB again.
  preferences.Set("record", std::string(1 << 21, 'x'));
  preferences.Flush();
  fs::remove_all(Path().parent_path());
  preferences.Set("pending", "2");
  {
    const FullDisk full;
    preferences.Flush();
  }
  EXPECT_EQ(preferences.FailedFlushes(), 1);
  EXPECT_FALSE(preferences.SaveWasReplaced());
  // Even the folder made for the attempt is removed again.
  EXPECT_FALSE(fs::exists(Path().parent_path()));

  preferences.Flush();
  EXPECT_EQ(preferences.FailedFlushes(), 1);
  EXPECT_THAT(file.Read(),
              ElementsAre(Pair("pending", "2"), Pair("record", testing::SizeIs(1 << 21))));
}

}  // namespace
}  // namespace kelvantor
