#include "platform/sdl/mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/report.h"
#include "platform/sdl/asset_folder.h"

namespace kelvantor {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;
// Sounds are mixed in floating point, where their sum may pass full scale until it is limited.
constexpr SDL_AudioFormat FORMAT = AUDIO_F32SYS;

bool OpenDevice() {
  // No change of format is allowed, so SDL converts for a card that wants another.
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
         Mix_OpenAudioDevice(SAMPLE_RATE, FORMAT, STEREO, BUFFER_SAMPLES, nullptr, 0) == 0;
}

// Runs on the audio thread, on each buffer of the finished mix.
void LimitMix(void* limiter, Uint8* stream, int bytes) {
  static_cast<Limiter*>(limiter)->Process(
      {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
}

void ProvideChannel(int channel) {
  if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 1);
}

// Takes the samples for having been recorded at another rate.
std::vector<Uint8> Repitch(const Mix_Chunk& chunk, float pitch) {
  const Handle<SDL_AudioStream, SDL_FreeAudioStream> stream(
      Require(SDL_NewAudioStream(FORMAT, STEREO, static_cast<int>(SAMPLE_RATE * pitch), FORMAT,
                                 STEREO, SAMPLE_RATE),
              "cannot change a clip's pitch"));
  SDL_AudioStreamPut(stream.get(), chunk.abuf, static_cast<int>(chunk.alen));
  SDL_AudioStreamFlush(stream.get());
  std::vector<Uint8> samples(SDL_AudioStreamAvailable(stream.get()));
  SDL_AudioStreamGet(stream.get(), samples.data(), static_cast<int>(samples.size()));
  return samples;
}

}  // namespace

Mixer::Mixer() : open(OpenDevice()), limiter(STEREO, SAMPLE_RATE) {
  if (open) {
    Mix_SetPostMix(LimitMix, &limiter);
  } else {
    Report("no sound device, so the game will be silent");
  }
}

Mixer::~Mixer() {
  if (open) Mix_SetPostMix(nullptr, nullptr);
  effects.clear();
  music.reset();
  if (open) Mix_CloseAudio();
  Mix_Quit();
}

void Mixer::Play(int channel, std::string_view clip, bool loop, float pitch) {
  if (!open) return;
  const int repeats = loop ? -1 : 0;
  if (channel == MUSIC_CHANNEL) {
    PlayMusic(clip, repeats);
  } else {
    PlayEffect(channel, clip, repeats, pitch);
  }
}

void Mixer::SetVolume(int channel, float volume) {
  if (!open) return;
  const auto level = static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
  if (channel == MUSIC_CHANNEL) {
    Mix_VolumeMusic(level);
  } else {
    ProvideChannel(channel);
    Mix_Volume(channel, level);
  }
}

// Freeing music or a chunk also stops it.
void Mixer::PlayMusic(std::string_view clip, int repeats) {
  music.reset();
  if (clip.empty()) return;
  music.reset(Require(Mix_LoadMUS(AssetFolder::Find(clip).c_str()), Cat("cannot play ", clip)));
  Mix_PlayMusic(music.get(), repeats);
}

void Mixer::PlayEffect(int channel, std::string_view clip, int repeats, float pitch) {
  effects.erase(channel);
  if (clip.empty()) return;
  Effect& effect = effects[channel];
  effect.chunk.reset(
      Require(Mix_LoadWAV(AssetFolder::Find(clip).c_str()), Cat("cannot play ", clip)));
  if (pitch != 1) {
    effect.repitched = Repitch(*effect.chunk, pitch);
    effect.chunk.reset(Mix_QuickLoad_RAW(effect.repitched.data(), effect.repitched.size()));
  }
  ProvideChannel(channel);
  Mix_PlayChannel(channel, effect.chunk.get(), repeats);
}

}  // namespace kelvantor
