#include "platform/sdl/sdl_devices.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <thread>
#include <utility>

#include "platform/application.h"
#include "platform/report.h"
#include "platform/sdl/asset_folder.h"
#include "platform/sdl/display_loss.h"
#include "platform/sdl/events.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/window.h"

namespace kelvantor {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration STEP = Clock::duration(std::chrono::seconds(1)) / STEPS_PER_SECOND;

Application* running = nullptr;

// The X library calls this from inside an event or a drawing call, which the game makes only
// between steps; within a step the quit save counts the step as broken off. Either way what it
// writes fits together. A save that itself reaches for the display cannot go on, and ends there.
[[noreturn]] void SaveAndEndForLostDisplay() {
  static bool saving = false;
  if (std::exchange(saving, true)) std::_Exit(EXIT_FAILURE);
  Report("lost the connection to the display, so the game saves and ends");
  try {
    running->QuitNow();
    running->Leave();
  } catch (const std::exception& error) {
    Report(error.what());
  }
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

SdlDevices::SdlDevices(const std::filesystem::path& savePath, const std::string& title,
                       const std::string& icon) {
  AssetFolder::CheckComplete();
  window = std::make_unique<Window>(title, icon);
  mixer = std::make_unique<Mixer>();
  saveFile = std::make_unique<SqliteFile>(savePath);
}

SdlDevices::~SdlDevices() = default;

void SdlDevices::Run(Application& application) {
  EventPump events(application, *window);
  running = &application;
  const DisplayLossHandler displayLoss(SaveAndEndForLostDisplay);
  application.Run([&] {
    Clock::time_point nextStep = Clock::now();
    for (events.Pump(); !application.Leave(); events.Pump()) {
      links.Poll();
      application.Step();
      if (window->IsVisible()) window->Show(application.Draw());
      // Time lost to a slow step is not made up: the game never hurries.
      nextStep = std::max(nextStep + STEP, Clock::now());
      std::this_thread::sleep_until(nextStep);
    }
  });
  // Nothing is left to save: a teardown that hangs may be ended as any program is.
  endingSignals.Release();
}

AudioDevice& SdlDevices::Audio() { return *mixer; }

void SdlDevices::OpenUrl(const std::string& url, std::function<void(bool opened)> onAnswer) {
  links.Open(url, [url, onAnswer = std::move(onAnswer)](const std::string& problem) {
    if (!problem.empty()) Report(Cat("cannot open ", url, ": ", problem));
    onAnswer(problem.empty());
  });
}

// A picture cannot be rasterised before its size is known; reading the file spares the disk later.
void SdlDevices::Preload(std::string_view asset) {
  AssetFolder::Read(asset.substr(0, asset.find('#')));
}

}  // namespace kelvantor
