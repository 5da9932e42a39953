#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/launch_failure.h"
#include "platform/storage/preferences.h"

struct sqlite3;

namespace kelvantor {

// $XDG_DATA_HOME, or its usual default. Throws a LaunchFailure when there is neither.
std::filesystem::path UserDataFolder();

// Preferences in an SQLite file, which stays locked against a second copy of the program.
class SqliteFile : public PreferenceFile {
 public:
  using Identity = std::pair<std::uint64_t, std::uint64_t>;  // a file's device and inode

  // Makes the file and its folders if need be. Throws a LaunchFailure, and leaves the file as it
  // was, when it is unreadable, in use, or anything but a store of preferences; what it made for a
  // file that it could not open, it removes. Read throws one too.
  explicit SqliteFile(std::filesystem::path filePath);
  ~SqliteFile() override;
  SqliteFile(const SqliteFile&) = delete;
  SqliteFile& operator=(const SqliteFile&) = delete;

  Entries Read() override;

  // Also reports a failure on the standard error stream: the window may be closing. Where the
  // save has gone from its path, the whole of it is written there anew first; where another file
  // has taken the path, that file is left as it is and a SaveReplaced is thrown.
  void Write(std::span<const Change> changes) override;
  bool LastWriteFailed() const { return lastWriteFailed; }
  std::string Location() const override { return path.string(); }

 private:
  void Open();
  LaunchFailure::Kind KindOfFailedOpen(LaunchFailure::Kind kind,
                                       const std::vector<std::filesystem::path>& filesMade) const;
  std::filesystem::path Where(LaunchFailure::Kind kind) const;
  std::string Explain(std::string_view action, const std::exception& error) const;

  void KeepToThePath();
  void WriteAnew();
  void CopyInto(const std::filesystem::path& copy);
  void SwitchTo(Identity copy);

  std::filesystem::path path;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
  bool lastWriteFailed = false;
  Identity opened;  // the open file's
};

}  // namespace kelvantor
