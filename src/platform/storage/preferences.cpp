/*
 * Keeps all entries in memory and hands the file only what changed. The constructor reads the file
 * once; Set and Delete then alter the map and note the key, and Flush looks up each noted key, so
 * many changes to one key become one write.
 */
#include "platform/storage/preferences.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace kelvantor {
namespace {

std::uint64_t NewEdition() {
  static std::uint64_t last = 0;  // all stores are used from the one thread
  // The first number given is 1, which leaves 0 to mean a missing key.
  return ++last;
}

}  // namespace

Preferences::Preferences(PreferenceFile& file) : file(&file) {
  for (auto& [key, text] : file.Read())
    entries.try_emplace(key, Entry{std::move(text), NewEdition()});
}

const std::string& Preferences::Get(std::string_view key) const {
  static const std::string MISSING;
  const auto found = entries.find(key);
  return found == entries.end() ? MISSING : found->second.text;
}

std::uint64_t Preferences::Edition(std::string_view key) const {
  const auto found = entries.find(key);
  return found == entries.end() ? 0 : found->second.edition;
}

void Preferences::Set(std::string_view key, std::string value) {
  const auto [entry, added] = entries.try_emplace(std::string(key));
  // A new key given an empty text must still be recorded, so equality alone is not enough.
  if (!added && entry->second.text == value) return;
  entry->second = {std::move(value), NewEdition()};
  changedKeys.emplace(key);
}

void Preferences::Delete(std::string_view key) {
  if (entries.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

void Preferences::Flush() {
  if (!file) return;
  std::vector<PreferenceFile::Change> changes;
  for (const std::string& key : changedKeys) {
    const auto found = entries.find(key);
    // Points into the map and the set, which must stay unaltered until Write returns.
    changes.push_back({key, found == entries.end() ? nullptr : &found->second.text});
  }
  try {
    file->Write(changes);
    if (!changes.empty()) ++writtenFlushes;
    changedKeys.clear();
    if (onFlushed) onFlushed();
  } catch (const std::runtime_error& error) {
    ++failedFlushes;
    saveReplaced = dynamic_cast<const SaveReplaced*>(&error) != nullptr;
    if (onFlushFailed) onFlushFailed(error.what());
  }
}

}  // namespace kelvantor
