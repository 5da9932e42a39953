#include "support/memory_file.h"

#include <stdexcept>

namespace kelvantor {

void MemoryFile::Write(std::span<const Change> changes) {
  // Another file in its place refuses every flush; a full disk only those that write.
  if (replaced) throw SaveReplaced("replaced by another file");
  if (changes.empty()) return;
  if (diskFull) throw std::runtime_error("disk is full");
  ++writes;
  for (const auto& [key, value] : changes) {
    if (value) {
      entries[std::string(key)] = *value;
    } else {
      entries.erase(std::string(key));
    }
  }
}

}  // namespace kelvantor
