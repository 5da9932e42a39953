#pragma once

#include <map>
#include <string_view>
#include <vector>

#include <SDL_mixer.h>

#include "platform/devices.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/limiter.h"

namespace kelvantor {

// The sound card, or silence when there is none. Music is streamed and keeps its pitch. The sum of
// the music and the effects is limited, so that nothing clips however many overlap.
class Mixer : public AudioDevice {
 public:
  Mixer();
  ~Mixer() override;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  void Play(int channel, std::string_view clip, bool loop, float pitch) override;
  void SetVolume(int channel, float volume) override;

 private:
  // Effects are short, so each is read when it is played and none is cached.
  struct Effect {
    std::vector<Uint8> repitched;  // the chunk's samples, unless it owns them
    Handle<Mix_Chunk, Mix_FreeChunk> chunk;
  };

  void PlayMusic(std::string_view clip, int repeats);
  void PlayEffect(int channel, std::string_view clip, int repeats, float pitch);

  bool open;
  Limiter limiter;
  Handle<Mix_Music, Mix_FreeMusic> music;
  std::map<int, Effect> effects;
};

}  // namespace kelvantor
