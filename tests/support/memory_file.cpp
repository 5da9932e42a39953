#include "support/memory_file.h"

#include <stdexcept>

namespace kelvantor {

void MemoryFile::Write(std::span<const Change> changes) {
  if (diskFull) throw std::runtime_error("disk is full");
  if (replaced) throw SaveReplaced("replaced by another file");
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
