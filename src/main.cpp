/*
 * Sets up the devices and the application, runs the game until it ends, and turns the result or an
 * escaped exception into the exit code.
 */
#include <cstdlib>
#include <exception>

#include "platform/application.h"
#include "platform/report.h"
#include "platform/sdl/problem_box.h"
#include "platform/sdl/sdl_devices.h"
#include "scenes/game.h"
#include "scenes/launch_message.h"

int main() {
  using namespace kelvantor;
  try {
    SdlDevices devices(UserDataFolder() / "kelvantor" / "save.db", "Kelvantor", "hub/window_icon");
    // Declared after the devices it refers to, so it is destroyed before them.
    Application application(devices);
    StartGame(application);
    devices.Run(application);
    const bool failed = application.EndsOnFailure() || devices.SaveFile().LastWriteFailed();
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // Started from a desktop, the player sees no standard error stream.
    Report(error.what());
    ShowProblemBox(LAUNCH_FAILED_TITLE, LaunchMessage(error));
    return EXIT_FAILURE;
  }
}
