#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The folder of pictures and clips: beside the program, or in ../share/kelvantor once installed.
// Every function throws a LaunchFailure, naming what is missing.
namespace kelvantor::AssetFolder {

// The file of an asset that is named without its ending: "art/board/floor", "sounds/hit".
std::filesystem::path Find(std::string_view asset);
std::string Read(std::string_view asset);

// Looks for every file that the build listed, so that none is missed in the middle of a run.
void CheckComplete();

}  // namespace kelvantor::AssetFolder
