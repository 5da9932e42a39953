#pragma once

namespace kelvantor {

class Application;

// Gives the application the game's scenes, and has it begin with the boot scene.
void StartGame(Application& app);

}  // namespace kelvantor
