#pragma once

#include <string>

namespace kelvantor {

// The file of the game's one typeface, found through the machine's font configuration. Throws a
// LaunchFailure when it is not installed.
std::string FindFontFile();

}  // namespace kelvantor
