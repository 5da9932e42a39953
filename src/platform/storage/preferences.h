#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvantor {

// Where preferences last between launches.
class PreferenceFile {
 public:
  using Entries = std::map<std::string, std::string, std::less<>>;
  struct Change {
    std::string_view key;
    const std::string* value;  // null deletes the key
  };

  virtual ~PreferenceFile() = default;

  virtual Entries Read() = 0;

  // Makes all of the changes durable, or none of them and throws std::runtime_error: a
  // SaveReplaced where another file has taken the place of the save. A flush with nothing new
  // writes no changes, so that a file can still make sure that what it holds keeps its place.
  virtual void Write(std::span<const Change> changes) = 0;

  // Where the file is, as its user would look for it; empty for one that is nowhere to be found.
  virtual std::string Location() const { return {}; }
};

// The save's place is held by a file that is not the save, which a write leaves as it is.
struct SaveReplaced : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Texts under keys. Sets and deletes stay in memory until the next flush.
class Preferences {
 public:
  Preferences() = default;  // with no file behind it
  explicit Preferences(PreferenceFile& file);

  // A missing key reads as the empty text.
  const std::string& Get(std::string_view key) const;
  // Names the text now under the key: each text that a store takes in gets a number that no other
  // text in the process has had, so a reader can tell that a text is the one that it read before.
  // 0 for a missing key.
  std::uint64_t Edition(std::string_view key) const;
  void Set(std::string_view key, std::string value);
  void Delete(std::string_view key);

  // Writes the changed keys together, if any. After a failure they stay pending for the next flush.
  void Flush();
  // How many flushes have failed so far, and how many have written something, so that a caller
  // can tell whether its own did.
  int FailedFlushes() const { return failedFlushes; }
  int WrittenFlushes() const { return writtenFlushes; }
  // Whether the last flush that failed found another file in the save's place.
  bool SaveWasReplaced() const { return saveReplaced; }

  std::function<void(std::string_view reason)> onFlushFailed;
  // After each flush that reached the file; one after a failure wrote all that had waited.
  std::function<void()> onFlushed;

 private:
  struct Entry {
    std::string text;
    std::uint64_t edition = 0;
  };

  PreferenceFile* file = nullptr;
  std::map<std::string, Entry, std::less<>> entries;
  std::set<std::string, std::less<>> changedKeys;
  int failedFlushes = 0;
  int writtenFlushes = 0;
  bool saveReplaced = false;
};

}  // namespace kelvantor
