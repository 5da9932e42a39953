#pragma once

#include "platform/storage/preferences.h"

namespace kelvantor {

// A save file in memory. It outlives the application, so a test can launch from it again.
class MemoryFile : public PreferenceFile {
 public:
  Entries Read() override { return entries; }
  void Write(std::span<const Change> changes) override;
  std::string Location() const override { return "memory:save.db"; }

  Entries entries;
  int writes = 0;
  bool diskFull = false;
  bool replaced = false;  // by another file, in the save's place
};

}  // namespace kelvantor
