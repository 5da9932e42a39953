#pragma once

#include <exception>
#include <string>

namespace kelvantor {

// The title of the box that tells why the game stopped.
inline constexpr const char* LAUNCH_FAILED_TITLE = "Kelvantor - エラー";

// What the player is told when the game cannot start, or stops for an error it did not trap:
// what is wrong and what to do, in a few short lines.
std::string LaunchMessage(const std::exception& error);

}  // namespace kelvantor
