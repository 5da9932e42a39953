#pragma once

#include <cstdio>
#include <string_view>

#include "platform/strings.h"

namespace kelvantor {

// Tells whoever started the program of a problem, in one line on the standard error stream.
inline void Report(std::string_view problem) {
  std::fputs(Cat("kelvantor: ", problem, '\n').c_str(), stderr);
}

}  // namespace kelvantor
