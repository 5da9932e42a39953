#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/date_time.h"
#include "support/memory_file.h"

namespace kelvantor {

// A machine with no window or sound card: it records what it is asked to do, and its clock moves
// only with the steps.
class HeadlessDevices : public Devices, public AudioDevice, public RewardedVideo {
 public:
  HeadlessDevices();
  ~HeadlessDevices() override;

  // One step of the application and of the clock.
  void Step(Application& app);

  PreferenceFile& SaveFile() override { return saveFile; }
  AudioDevice& Audio() override { return *this; }
  RewardedVideo& Video() override { return *this; }
  // The answer comes `linkAnswerSteps` steps later, before the application's own step.
  void OpenUrl(const std::string& url, std::function<void(bool opened)> onAnswer) override;
  void Preload(std::string_view /*asset*/) override {}

  void Play(int channel, std::string_view clip, bool loop, float pitch) override;
  void SetVolume(int channel, float volume) override { volumes[channel] = volume; }

  bool IsReady(std::string_view /*placement*/) override { return videoReady; }
  void Show(std::string_view placement, std::function<void(ShowResult)> onResult) override;
  void EndVideo(ShowResult result);

  MemoryFile saveFile;
  DateTime now = DateTime::Of(2026, 4, 1, 12);
  std::vector<std::string> sounds;
  std::string music;
  bool musicLoops = false;
  std::map<int, float> volumes;
  std::vector<std::string> links;  // asked to open, whether they opened or not
  bool linksOpen = true;           // as each link's answer comes
  int linkAnswerSteps = 1;
  bool videoReady = true;
  int videosShown = 0;
  std::function<void(ShowResult)> playingVideo;

 private:
  struct LinkAnswer {
    int stepsLeft = 0;
    std::function<void(bool)> onAnswer;
  };

  void AnswerLinks();

  std::vector<LinkAnswer> linkAnswers;
};

}  // namespace kelvantor
