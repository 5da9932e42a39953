#pragma once

#include <string_view>

namespace kelvantor {

// Where a record reports what its rules did.
class MessageLog {
 public:
  virtual ~MessageLog() = default;

  virtual void Message(std::string_view text) = 0;

  void MessageNoEffected() { Message("しかし、何も起こらなかった"); }
};

}  // namespace kelvantor
