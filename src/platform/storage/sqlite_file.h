#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "platform/storage/preferences.h"

struct sqlite3;

namespace kelvantor {

// $XDG_DATA_HOME, or its usual default.
std::filesystem::path UserDataFolder();

// Preferences in an SQLite file, which stays locked against a second copy of the program.
class SqliteFile : public PreferenceFile {
 public:
  // Makes the file and its folders if need be. Throws, and leaves the file as it was, when it is
  // unreadable, in use, or anything but a store of preferences; what it made for a file that it
  // could not open, it removes.
  explicit SqliteFile(std::filesystem::path filePath);

  Entries Read() override;

  // Also reports a failure on the standard error stream: the window may be closing.
  void Write(std::span<const Change> changes) override;
  bool LastWriteFailed() const { return lastWriteFailed; }

 private:
  void Open();
  std::string Explain(std::string_view action, const std::exception& error) const;

  std::filesystem::path path;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
  bool lastWriteFailed = false;
};

}  // namespace kelvantor
