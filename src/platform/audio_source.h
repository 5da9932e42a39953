#pragma once

#include <string>

#include "platform/devices.h"

namespace kelvantor {

// One voice. `clip`, `loop` and `pitch` take effect at the next Play.
class AudioSource {
 public:
  AudioSource(AudioDevice& device, int channel) : device(&device), channel(channel) {}

  void Play() const { device->Play(channel, clip, loop, pitch); }
  void SetVolume(float volume) const { device->SetVolume(channel, volume); }

  std::string clip;
  bool loop = false;
  float pitch = 1;

 private:
  AudioDevice* device;
  int channel;
};

}  // namespace kelvantor
