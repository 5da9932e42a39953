#include "support/headless_devices.h"

#include <utility>

namespace kelvantor {

HeadlessDevices::HeadlessDevices() {
  DateTime::SetClock([this] { return now; });
}

HeadlessDevices::~HeadlessDevices() { DateTime::SetClock({}); }

void HeadlessDevices::Step(Application& app) {
  now.milliseconds += 1000 / STEPS_PER_SECOND;
  app.Step();
}

void HeadlessDevices::Play(int channel, std::string_view clip, bool loop, float /*pitch*/) {
  if (channel == MUSIC_CHANNEL) {
    music = clip;
    musicLoops = loop;
  } else {
    sounds.emplace_back(clip);
  }
}

void HeadlessDevices::Show(std::string_view /*placement*/,
                           std::function<void(ShowResult)> onResult) {
  ++videosShown;
  playingVideo = std::move(onResult);
}

void HeadlessDevices::EndVideo(ShowResult result) { std::exchange(playingVideo, nullptr)(result); }

}  // namespace kelvantor
