#include "platform/sdl/sdl_devices.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/application.h"
#include "platform/report.h"
#include "platform/sdl/asset_folder.h"
#include "platform/sdl/events.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/window.h"

namespace kelvantor {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration STEP = Clock::duration(std::chrono::seconds(1)) / STEPS_PER_SECOND;

}  // namespace

SdlDevices::SdlDevices(PreferenceFile& saveFile, const std::string& title, const std::string& icon)
    : saveFile(saveFile) {
  AssetFolder::CheckComplete();
  window = std::make_unique<Window>(title, icon);
  mixer = std::make_unique<Mixer>();
}

SdlDevices::~SdlDevices() = default;

void SdlDevices::Run(Application& application) {
  EventPump events(application, *window);
  Clock::time_point nextStep = Clock::now();
  for (events.Pump(); !application.IsQuitting(); events.Pump()) {
    application.Step();
    if (window->IsVisible()) Show(application);
    // Time lost to a slow step is not made up: the game never hurries.
    nextStep = std::max(nextStep + STEP, Clock::now());
    std::this_thread::sleep_until(nextStep);
  }
  application.Close();
}

AudioDevice& SdlDevices::Audio() { return *mixer; }

void SdlDevices::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Report(Cat("cannot open ", url, ": ", SDL_GetError()));
}

// A picture cannot be rasterised before its size is known; reading the file spares the disk later.
void SdlDevices::Preload(std::string_view asset) {
  AssetFolder::Read(asset.substr(0, asset.find('#')));
}

void SdlDevices::Show(Application& application) {
  try {
    window->Show(application.Draw());
  } catch (const std::exception&) {
    application.Close();  // the game itself is sound between steps, so it may still save
    throw;
  }
}

}  // namespace kelvantor
