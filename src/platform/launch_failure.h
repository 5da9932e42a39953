#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

namespace kelvantor {

// Something that keeps the program from starting, sorted so that the program can tell its user
// in words of its own what is wrong. The message is the line for the standard error stream.
class LaunchFailure : public std::runtime_error {
 public:
  enum class Kind {
    NotASave,       // the save file is something else: a text, another program's database
    DamagedSave,    // the save file is cut short, or its pages do not fit together
    FolderInPlace,  // a folder stands where the save file should be
    Unreadable,     // the save file is there, but its permissions, or its folder's, keep it shut
    InUse,          // another copy of the program holds the save
    NoSaveFolder,   // nowhere to save, or the folder cannot be made or written in
    DiskFull,       // no room on the disk for a new save; the path is its folder
    NoFont,
    NoAssets,
    NoWindow,  // no display, or none that takes a window
    Other,
  };

  // `path` is the file or folder at fault, where there is one.
  LaunchFailure(Kind kind, std::filesystem::path path, const std::string& line)
      : std::runtime_error(line), kind(kind), path(std::move(path)) {}

  Kind kind;
  std::filesystem::path path;
};

}  // namespace kelvantor
