#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/devices.h"
#include "platform/ui/interlude_video.h"

namespace kelvantor {

class Application;
class Mixer;
class Window;

// The real machine. Throws, with one line that names it, when something it needs is missing.
class SdlDevices : public Devices {
 public:
  // `icon` is named as in DrawPicture.
  SdlDevices(PreferenceFile& saveFile, const std::string& title, const std::string& icon);
  ~SdlDevices() override;

  // Steps and shows the application until it quits, then closes it.
  void Run(Application& application);

  PreferenceFile& SaveFile() override { return saveFile; }
  AudioDevice& Audio() override;
  RewardedVideo& Video() override { return video; }
  void OpenUrl(const std::string& url) override;
  void Preload(std::string_view asset) override;

 private:
  void Show(Application& application);

  PreferenceFile& saveFile;
  std::unique_ptr<Window> window;
  std::unique_ptr<Mixer> mixer;
  InterludeVideo video;
};

}  // namespace kelvantor
