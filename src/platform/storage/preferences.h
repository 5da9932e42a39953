#pragma once

#include <functional>
#include <map>
#include <set>
#include <span>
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

  // Makes all of the changes durable, or none of them and throws std::runtime_error.
  virtual void Write(std::span<const Change> changes) = 0;
};

// Texts under keys. Sets and deletes stay in memory until the next flush.
class Preferences {
 public:
  Preferences() = default;  // with no file behind it
  explicit Preferences(PreferenceFile& file) : file(&file), entries(file.Read()) {}

  // A missing key reads as the empty text.
  const std::string& Get(std::string_view key) const;
  void Set(std::string_view key, std::string value);
  void Delete(std::string_view key);

  // Writes the changed keys together. After a failure they stay pending for the next flush.
  void Flush();

  std::function<void(std::string_view reason)> onFlushFailed;

 private:
  PreferenceFile* file = nullptr;
  PreferenceFile::Entries entries;
  std::set<std::string, std::less<>> changedKeys;
};

}  // namespace kelvantor
