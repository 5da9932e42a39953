#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/storage/preferences.h"

namespace kelvantor {

// A clip is a file under assets without its ending ("sounds/hit"); the empty name is silence.
class AudioDevice {
 public:
  // Effects play on channels 0 and up.
  static constexpr int MUSIC_CHANNEL = -1;

  virtual ~AudioDevice() = default;

  // Replaces whatever the channel was playing.
  virtual void Play(int channel, std::string_view clip, bool loop, float pitch) = 0;
  virtual void SetVolume(int channel, float volume) = 0;
};

enum class ShowResult { Failed, Skipped, Finished };

// A video that the player watches for a reward.
class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;

  virtual bool IsReady(std::string_view placement) = 0;

  // Calls `onResult` once, in a later step.
  virtual void Show(std::string_view placement, std::function<void(ShowResult)> onResult) = 0;
};

// The machine: a real one on SDL, or a headless one in tests. Whoever owns the devices also feeds
// the application its pointer events, steps it and shows what it draws.
class Devices {
 public:
  virtual ~Devices() = default;

  virtual PreferenceFile& SaveFile() = 0;
  virtual AudioDevice& Audio() = 0;
  virtual RewardedVideo& Video() = 0;
  // Opens a link in the browser, or in whatever the machine opens such links with. Calls
  // `onAnswer` once, on the game's thread between two later steps, with whether it opened; the
  // game goes on meanwhile.
  virtual void OpenUrl(const std::string& url, std::function<void(bool opened)> onAnswer) = 0;

  // Readies a picture ("art/board/floor") or a clip ahead of use; throws when it is missing.
  virtual void Preload(std::string_view asset) = 0;
};

}  // namespace kelvantor
