#pragma once

#include <string>
#include <vector>

#include "data/enum_array.h"
#include "data/presentation.h"
#include "platform/audio_source.h"
#include "platform/scene/scene_object.h"

namespace kelvantor {

// clang-format off
enum class SE {
  Silent, Swing, Hit, Damage, Get, Put, Throw, Miss, Eat, Drink, Read, Equip, Unequip, Status,
  Found, Round, Sing, Shout, Call, Curse, Down, Heal, Resist, Revival, Split, Thunder, Magic, Spore,
  Warp, Staires, Critical, Explosion, FireBurn, IceWall, IceWhirl, ThrowUp, Tidalwave, MissHit,
  Bless, Howl, Teardrop,
};
// clang-format on
template <>
inline constexpr int ENUM_SIZE<SE> = 41;

// The asset behind each; empty for silence.
std::string ClipOf(SE se);
std::string ClipOf(BGM bgm);

// Plays effects in turn on several sources, so that they overlap, and music on one.
class SoundManager : public SceneObject {
 public:
  static inline SoundManager* instance = nullptr;

  SoundManager();
  ~SoundManager() override;
  void onCreate() override;

  void PlaySingle(SE se);  // only while `seOn`
  void PlaySingle(const std::string& clip);
  void RandomizeSfx(const std::vector<std::string>& clips);
  void ChangeBGM();  // the present dungeon's track
  void ChangeBGM(BGM bgm);
  void SetVolume();  // from the options

  std::vector<AudioSource> efxSources;
  AudioSource musicSource;
  BGM currentBGM = BGM::Silent;
  bool seOn = true;

 private:
  static constexpr float lowPitchRange = 0.95F;
  static constexpr float highPitchRange = 1.05F;

  void PlayNext(const std::string& clip, float pitch);

  std::size_t nextEfxSource = 0;
};

inline SoundManager& Sound() { return *SoundManager::instance; }

}  // namespace kelvantor
