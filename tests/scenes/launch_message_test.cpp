// What a player who starts the game from a desktop is told when it cannot start.

#include "scenes/launch_message.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/application.h"
#include "platform/launch_failure.h"
#include "platform/sdl/asset_folder.h"
#include "platform/sdl/font_file.h"
#include "platform/sdl/sdl_devices.h"
#include "platform/storage/sqlite_file.h"
#include "support/headless_devices.h"

namespace kelvantor {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;
using Kind = LaunchFailure::Kind;

// Sets an environment variable, or unsets it for null, until it goes.
class Variable {
 public:
  Variable(const char* name, const char* value) : name(name) {
    // Copied into a string, because a later setenv may change what getenv points to. An unset
    // variable leaves before without a value, which keeps it apart from one set to an empty text.
    if (const char* old = std::getenv(name)) before = old;
    Set(value);
  }
  ~Variable() { Set(before ? before->c_str() : nullptr); }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  void Set(const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }

  // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
  const char* name;
  std::optional<std::string> before;
};

class LaunchMessages : public testing::Test {
 protected:
  // mkdtemp writes the name it chose over the six X at the end of folder, in place, and gives null
  // on failure. Every path from Save() therefore lies in a folder of this test's own.
  LaunchMessages() { EXPECT_TRUE(mkdtemp(folder.data())); }
  // remove_all throws when it fails, and a throw from a destructor ends the process, so a test
  // that takes permissions away must give them back first.
  ~LaunchMessages() override { fs::remove_all(folder); }

  fs::path Save() const { return fs::path(folder) / "kelvantor" / "save.db"; }
  void Write(const std::string& bytes) const {
    fs::create_directories(Save().parent_path());
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file when Write returns.
    std::ofstream(Save(), std::ios::binary) << bytes;
  }
  std::string Bytes() const {
    std::ostringstream bytes;
    bytes << std::ifstream(Save(), std::ios::binary).rdbuf();
    return bytes.str();
  }
  // A save that the game wrote, with a little in it.
  std::string RealSave() const {
    {
      // The inner block closes the save before Bytes reads it and before a test opens the same
      // path, which would otherwise be reported as in use.
      SqliteFile file(Save());
      Preferences preferences(file);
      // Twenty values of 2000 characters make 40000, so a cut at 5000 bytes falls well inside the
      // save.
      for (int key = 0; key < 20; ++key)
        preferences.Set(std::to_string(key), std::string(2000, 'x'));
      preferences.Flush();
    }
    return Bytes();
  }

  std::string folder = testing::TempDir() + "kelvantor-XXXXXX";
};

// Lets the process write no byte more into any file, as on a full disk, until it goes.
class FullDisk {
 public:
  FullDisk() {
    // A write past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error that the caller can report. The destructor puts back the limit
    // but not the signal's handling.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops to 0. The hard one stays, because an ordinary user may raise the
    // soft limit again only as far as the hard one.
    const rlimit none{0, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit before{};
};

struct Told {
  Kind kind = Kind::Other;
  std::string message;
  std::string line;  // for the standard error stream
};

// What the player is told of the failure that `start` meets.
Told Start(const std::function<void()>& start) {
  // Only LaunchFailure is caught; any other exception passes through and fails the test in
  // GoogleTest.
  try {
    start();
  } catch (const LaunchFailure& failure) {
    return {failure.kind, LaunchMessage(failure), failure.what()};
  }
  // ADD_FAILURE does not return, so the caller still gets a Told, with Kind::Other and empty
  // texts.
  ADD_FAILURE() << "it started";
  return {};
}

TEST_F(LaunchMessages, EachFailedStartSaysWhatIsWrongAndWhatToDo) {
  const auto openSave = [this] { SqliteFile(Save()).Read(); };
  struct Case {
    const char* what;
    // Run in the loop and not while the table is built, since the cases share one path, which is
    // cleared after each.
    std::function<void()> make;
    Kind kind;
    std::vector<std::string> says;
    bool diskFull = false;
  };
  const std::string save = Save().string();
  // The damaged saves keep their first 16 bytes, where SQLite has its header string. Cutting at
  // 5000 or 100 bytes leaves them alone, and replace(16, 84, ...) overwrites bytes 16 to 99, the
  // rest of the 100-byte header.
  const Case cases[] = {
      {"a text in place of the save",
       [this] { Write(std::string(9000, 'x')); },
       Kind::NotASave,
       {save, "セーブデータではない", "手を加えていません"}},
      {"a text too short for a database",
       [this] { Write("{}"); },
       Kind::NotASave,
       {save, "手を加えていません"}},
      {"another program's database",
       [this] {
         fs::create_directories(Save().parent_path());
         sqlite3* other = nullptr;
         sqlite3_open(Save().c_str(), &other);
         // SQLite writes nothing to a new file until something is stored, so without the table the
         // file would stay empty.
         sqlite3_exec(other, "CREATE TABLE recipes(name)", nullptr, nullptr, nullptr);
         sqlite3_close(other);
       },
       Kind::NotASave,
       {save, "手を加えていません"}},
      {"a save cut short",
       [this] { Write(RealSave().substr(0, 5000)); },
       Kind::DamagedSave,
       {save, "途中で切れている", "手を加えていません"}},
      {"a save whose first page is damaged",
       [this] { Write(RealSave().replace(16, 84, 84, 'z')); },
       Kind::DamagedSave,
       {save, "壊れている", "手を加えていません"}},
      {"the first bytes of a save",
       [this] { Write(RealSave().substr(0, 100)); },
       Kind::DamagedSave,
       {save, "途中で切れている"}},
      {"a folder in place of the save",
       [this] { fs::create_directories(Save()); },
       Kind::FolderInPlace,
       {save, "フォルダーがあります", "手を加えていません"}},
      // Opened, either would hold the game up or swallow the save.
      {"a named pipe in place of the save",
       [this] {
         fs::create_directories(Save().parent_path());
         mkfifo(Save().c_str(), 0600);
       },
       Kind::NotASave,
       {save, "セーブデータではない", "手を加えていません"}},
      {"a link to the null device in place of the save",
       [this] {
         fs::create_directories(Save().parent_path());
         fs::create_symlink("/dev/null", Save());
       },
       Kind::NotASave,
       {save, "セーブデータではない", "手を加えていません"}},
      {"a full disk at the first launch",
       [] {},
       Kind::DiskFull,
       {Save().parent_path().string() + "\n", "ディスクがいっぱい", "空きを作って"},
       true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    test.make();
    // Taken after make, so in the full-disk case, which makes nothing, it is false and the failed
    // start must leave no new folder behind.
    const bool hadFolder = fs::exists(Save().parent_path());
    // symlink_status looks at the link itself and not at its target, so a link replaced by a
    // regular file would show as a changed type.
    const fs::file_type type = fs::symlink_status(Save()).type();
    // Only a regular file is read: reading the named pipe would wait for a writer that never
    // comes.
    const std::string before = type == fs::file_type::regular ? Bytes() : "";
    std::optional<FullDisk> full;
    if (test.diskFull) full.emplace();
    const Told told = Start(openSave);
    // The limit holds for the whole process, even for test output sent to a file, so it is lifted
    // before the checks.
    full.reset();
    EXPECT_EQ(told.kind, test.kind);
    for (const std::string& words : test.says) EXPECT_THAT(told.message, HasSubstr(words));
    EXPECT_THAT(told.line, HasSubstr(save));
    EXPECT_EQ(fs::exists(Save().parent_path()), hadFolder);
    EXPECT_EQ(fs::symlink_status(Save()).type(), type);
    if (type == fs::file_type::regular) {
      // Comparing inside EXPECT_TRUE keeps a failure from printing both saves in full.
      EXPECT_TRUE(Bytes() == before);
    }
    fs::remove_all(Save().parent_path());
  }
}

// Whatever the file holds, it is not called anything but shut, nor its folder missing.
TEST_F(LaunchMessages, ASaveShutByPermissionsIsToldSo) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not keep the superuser out";
  const fs::path saves = Save().parent_path();
  const std::string real = RealSave();
  struct Case {
    const char* what;
    std::string bytes;
    fs::perms file;
    fs::perms folder;
  };
  const Case cases[] = {
      {"a save that may not be read", real, fs::perms::none, fs::perms::owner_all},
      {"a short file that may not be read", "{}", fs::perms::none, fs::perms::owner_all},
      {"a save in a folder that may not be searched", real, fs::perms::owner_all,
       fs::perms::owner_write},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Write(test.bytes);
    // The file's permissions change before the folder's, because the file cannot be reached
    // through a folder that may not be searched. They are given back in the opposite order for the
    // same reason, and before Bytes reads the file.
    fs::permissions(Save(), test.file);
    fs::permissions(saves, test.folder);
    const Told told = Start([this] { SqliteFile(Save()).Read(); });
    fs::permissions(saves, fs::perms::owner_all);
    fs::permissions(Save(), fs::perms::owner_all);
    EXPECT_EQ(told.kind, Kind::Unreadable);
    EXPECT_THAT(told.message, HasSubstr(Save().string()));
    EXPECT_THAT(told.message, HasSubstr("権限"));
    EXPECT_TRUE(Bytes() == test.bytes);
    fs::remove_all(saves);
  }
}

TEST_F(LaunchMessages, ASecondCopyIsToldThatTheGameIsRunning) {
  const SqliteFile first(Save());
  // The braces matter: as a statement, SqliteFile(Save()); would declare a function named Save and
  // open nothing. The first SqliteFile lives to the end of the test and so still holds the save.
  const Told told = Start([this] { SqliteFile{Save()}; });
  EXPECT_EQ(told.kind, Kind::InUse);
  EXPECT_THAT(told.message, HasSubstr("すでに起動しています"));
}

TEST_F(LaunchMessages, NowhereToSaveNamesTheFolderOrTheVariables) {
  // A file stands where the folder of the save would be made.
  std::ofstream(fs::path(folder) / "kelvantor") << "x";
  Told told = Start([this] { SqliteFile{Save()}; });
  EXPECT_EQ(told.kind, Kind::NoSaveFolder);
  EXPECT_THAT(told.message, HasSubstr(Save().parent_path().string()));
  EXPECT_THAT(told.message, HasSubstr("フォルダー"));
  EXPECT_TRUE(fs::is_regular_file(fs::path(folder) / "kelvantor"));

  // Both must go, since either one can give the place for user data.
  const Variable home("HOME", nullptr);
  const Variable data("XDG_DATA_HOME", nullptr);
  told = Start([] { UserDataFolder(); });
  EXPECT_EQ(told.kind, Kind::NoSaveFolder);
  EXPECT_THAT(told.message, HasSubstr("HOME"));
}

TEST_F(LaunchMessages, AMissingFontIsNamed) {
  const fs::path config = fs::path(folder) / "fonts.conf";
  // A configuration that lists no font folders leaves fontconfig with no font to find, whatever is
  // installed on the machine.
  std::ofstream(config) << "<?xml version=\"1.0\"?><fontconfig></fontconfig>";
  const Variable fonts("FONTCONFIG_FILE", config.c_str());
  const Told told = Start([] { FindFontFile(); });
  EXPECT_EQ(told.kind, Kind::NoFont);
  EXPECT_THAT(told.message, HasSubstr("BIZ UDGothic"));
}

TEST_F(LaunchMessages, AMissingAssetAsksForTheGameAgain) {
  const Told told = Start([] { AssetFolder::Find("art/none"); });
  EXPECT_EQ(told.kind, Kind::NoAssets);
  EXPECT_THAT(told.message, HasSubstr("art/none"));
  EXPECT_THAT(told.message, HasSubstr("入れ直してください"));
}

// However far the game has gone, a missing picture or sound is told as at the start.
TEST_F(LaunchMessages, AnAssetMissedInPlayAsksForTheGameAgainWhateverQuittingMeets) {
  struct Drawing : SceneObject {
    void onFrame() override { AssetFolder::Find("art/none"); }
    void onQuit() override { throw std::runtime_error("no room to save"); }
  };
  HeadlessDevices devices;
  Application app(devices);
  app.scene.Create<Drawing>();
  const Told told = Start([&app] {
    app.Run([&app] {
      // The loop ends by itself, so if the missing picture raised nothing, Start would report that
      // it started instead of the test running for ever.
      for (int step = 0; step < 3; ++step) app.Step();
    });
  });
  EXPECT_EQ(told.kind, Kind::NoAssets);
  EXPECT_THAT(told.message, HasSubstr("art/none"));
  EXPECT_THAT(told.message, HasSubstr("入れ直してください"));
  // The error from onQuit must not take the place of the first one: kind and message still speak
  // of the picture, and the second error is added to the line.
  EXPECT_THAT(told.line, HasSubstr("while quitting: no room to save"));
}

TEST_F(LaunchMessages, NoDisplayIsNoWindow) {
  const Variable x("DISPLAY", nullptr);
  const Variable wayland("WAYLAND_DISPLAY", nullptr);
  // This variable could name a driver that needs no display, such as SDL's dummy one, and then a
  // window would open after all.
  const Variable driver("SDL_VIDEODRIVER", nullptr);
  const Told told = Start([this] { SdlDevices(Save(), "Kelvantor", "hub/window_icon"); });
  EXPECT_EQ(told.kind, Kind::NoWindow);
  EXPECT_THAT(told.message, HasSubstr("ウィンドウを開けません"));
}

TEST_F(LaunchMessages, AnythingElseIsToldWithItsOwnLine) {
  const std::string message = LaunchMessage(std::runtime_error("cannot draw text: no memory"));
  EXPECT_THAT(message, HasSubstr("予期しないエラー"));
  EXPECT_THAT(message, HasSubstr("cannot draw text: no memory"));
  // For a failure of a known kind, the exception's own text stays out of what the player reads.
  EXPECT_THAT(LaunchMessage(LaunchFailure(Kind::InUse, {}, "in use")), Not(HasSubstr("in use")));
}

}  // namespace
}  // namespace kelvantor
