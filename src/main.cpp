#include <cstdlib>
#include <exception>

#include "platform/application.h"
#include "platform/report.h"
#include "platform/sdl/sdl_devices.h"
#include "platform/storage/sqlite_file.h"
#include "scenes/game.h"

int main() {
  using namespace kelvantor;
  try {
    SqliteFile saveFile(UserDataFolder() / "kelvantor" / "save.db");
    SdlDevices devices(saveFile, "Kelvantor", "hub/window_icon");
    Application application(devices);
    StartGame(application);
    devices.Run(application);
    return saveFile.LastWriteFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
  } catch (const std::exception& error) {
    Report(error.what());
    return EXIT_FAILURE;
  }
}
