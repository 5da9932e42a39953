#include "platform/storage/preferences.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace kelvantor {

const std::string& Preferences::Get(std::string_view key) const {
  static const std::string MISSING;
  const auto found = entries.find(key);
  return found == entries.end() ? MISSING : found->second;
}

void Preferences::Set(std::string_view key, std::string value) {
  const auto [entry, added] = entries.try_emplace(std::string(key));
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  changedKeys.emplace(key);
}

void Preferences::Delete(std::string_view key) {
  if (entries.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

void Preferences::Flush() {
  if (!file || changedKeys.empty()) return;
  std::vector<PreferenceFile::Change> changes;
  for (const std::string& key : changedKeys) {
    const auto found = entries.find(key);
    changes.push_back({key, found == entries.end() ? nullptr : &found->second});
  }
  try {
    file->Write(changes);
    changedKeys.clear();
  } catch (const std::runtime_error& error) {
    if (onFlushFailed) onFlushFailed(error.what());
  }
}

}  // namespace kelvantor
