#include "platform/sdl/sdl_devices.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/application.h"
#include "platform/report.h"
#include "platform/sdl/asset_folder.h"
#include "platform/sdl/events.h"
#include "platform/sdl/link_opener.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/window.h"

namespace kelvantor {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration STEP = Clock::duration(std::chrono::seconds(1)) / STEPS_PER_SECOND;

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
  application.Run([&] {
    Clock::time_point nextStep = Clock::now();
    for (events.Pump(); !application.IsQuitting(); events.Pump()) {
      application.Step();
      if (window->IsVisible()) window->Show(application.Draw());
      // Time lost to a slow step is not made up: the game never hurries.
      nextStep = std::max(nextStep + STEP, Clock::now());
      std::this_thread::sleep_until(nextStep);
    }
  });
}

AudioDevice& SdlDevices::Audio() { return *mixer; }

bool SdlDevices::OpenUrl(const std::string& url) {
  const std::string problem = OpenOnDesktop(url);
  if (!problem.empty()) Report(Cat("cannot open ", url, ": ", problem));
  return problem.empty();
}

// A picture cannot be rasterised before its size is known; reading the file spares the disk later.
void SdlDevices::Preload(std::string_view asset) {
  AssetFolder::Read(asset.substr(0, asset.find('#')));
}

}  // namespace kelvantor
