#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/devices.h"
#include "platform/ending_signals.h"
#include "platform/sdl/link_opener.h"
#include "platform/storage/sqlite_file.h"
#include "platform/ui/interlude_video.h"

namespace kelvantor {

class Application;
class Mixer;
class Window;

// The real machine. Throws, with one line that names it, when something it needs is missing.
class SdlDevices : public Devices {
 public:
  // `icon` is named as in DrawPicture. The save is opened last, once the assets, the display and
  // the font are known to be there, so that a start that fails for want of them makes no file.
  SdlDevices(const std::filesystem::path& savePath, const std::string& title,
             const std::string& icon);
  ~SdlDevices() override;

  // Steps and shows the application until it quits, then closes it.
  void Run(Application& application);

  SqliteFile& SaveFile() override { return *saveFile; }
  AudioDevice& Audio() override;
  RewardedVideo& Video() override { return video; }
  void OpenUrl(const std::string& url, std::function<void(bool opened)> onAnswer) override;
  void Preload(std::string_view asset) override;

 private:
  // First, so that a start that fails gives the signals back as it found them.
  EndingSignalCatch endingSignals;
  std::unique_ptr<Window> window;
  std::unique_ptr<Mixer> mixer;
  std::unique_ptr<SqliteFile> saveFile;
  InterludeVideo video;
  DesktopLinks links;
};

}  // namespace kelvantor
