#pragma once

#include <filesystem>

// Contact sheets of the sprites, each on the dungeon's floor and under its name.
namespace kelvantor::gallery {

void WriteMonsters(const std::filesystem::path& folder);  // at board and at dictionary size
void WritePlayer(const std::filesystem::path& folder);
void WriteEffects(const std::filesystem::path& folder);

}  // namespace kelvantor::gallery
