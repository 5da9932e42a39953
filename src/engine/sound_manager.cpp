/*
 * Plays sound effects and music for the whole game through one shared manager. Effects take turns
 * on a small ring of sources, so several can sound together, while music keeps a channel of its
 * own. Enum values become clip paths through ClipOf, and every effect ends up in PlayNext.
 */
#include "engine/sound_manager.h"

#include <string_view>

#include "engine/game_manager.h"
#include "platform/application.h"
#include "platform/random.h"
#include "platform/strings.h"

namespace kelvantor {
namespace {

// The clips are mixed so that this many, over the music, never clip.
constexpr int EFFECT_SOURCES = 4;

// Looked up by SE value, so the names must stay in the order of that enum.
constexpr EnumArray<SE, std::string_view> EFFECT_FILES{{
    "",         "swing",     "hit",      "damage",    "get",       "put",      "throw",
    "miss",     "eat",       "drink",    "read",      "equip",     "unequip",  "status",
    "found",    "round",     "sing",     "shout",     "call",      "curse",    "down",
    "heal",     "resist",    "revival",  "split",     "thunder",   "magic",    "spore",
    "warp",     "staires",   "critical", "explosion", "fire_burn", "ice_wall", "ice_whirl",
    "throw_up", "tidalwave", "miss_hit", "bless",     "howl",      "teardrop",
}};

constexpr EnumArray<BGM, std::string_view> MUSIC_FILES{{
    "dungeon0",
    "dungeon1",
    "dungeon2",
    "dungeon3",
    "dungeon4",
    "dungeon5",
    "dungeon6",
    "title",
    "story",
    "gamestart",
    "gameover",
    "gameclear",
    "",
}};

}  // namespace

// Silence, and so is any value that names no effect.
std::string ClipOf(SE se) {
  // The index is checked before the lookup, so an unknown value gives no clip instead of reading
  // past the table.
  if (se == SE::Silent || !IsIndexOf<SE>(Index(se))) return "";
  return Cat("sounds/", EFFECT_FILES[se]);
}

std::string ClipOf(BGM bgm) { return bgm == BGM::Silent ? "" : Cat("music/", MUSIC_FILES[bgm]); }

SoundManager::SoundManager() : musicSource(App().devices.Audio(), AudioDevice::MUSIC_CHANNEL) {
  for (int channel = 0; channel < EFFECT_SOURCES; ++channel) {
    efxSources.emplace_back(App().devices.Audio(), channel);
  }
}

SoundManager::~SoundManager() {
  // A duplicate that is destroyed must not clear the pointer to the manager in use.
  if (instance == this) instance = nullptr;
}

void SoundManager::onCreate() {
  // The first manager stays; a later one destroys itself before registering.
  if (instance) return Destroy();
  instance = this;
  keptAcrossLoads = true;
}

void SoundManager::PlaySingle(SE se) {
  // seOn mutes only this overload; clips passed as strings and RandomizeSfx do not look at it.
  if (seOn) PlaySingle(ClipOf(se));
}

void SoundManager::PlaySingle(const std::string& clip) { PlayNext(clip, 1); }

void SoundManager::RandomizeSfx(const std::vector<std::string>& clips) {
  constexpr int STEPS = 100;
  const std::string& clip = Random::Pick(clips);
  // The + 1 makes the top pitch reachable. With pitches from 0.9 to 1.1, a draw of 75 gives 0.9 +
  // 0.2 * 0.75 = 1.05.
  const float share = static_cast<float>(Random::Range(0, STEPS + 1)) / STEPS;
  PlayNext(clip, lowPitchRange + (highPitchRange - lowPitchRange) * share);
}

void SoundManager::ChangeBGM() {
  const DungeonData& dungeon = Game().dungeonData;
  const int track = dungeon.isRitualDungeon ? dungeon.rank : dungeon.id;
  // A number without a dungeon track leaves the current music playing.
  if (track >= 0 && track <= Index(BGM::Dungeon6)) ChangeBGM(Offset(BGM::Dungeon0, track));
}

void SoundManager::ChangeBGM(BGM bgm) {
  currentBGM = bgm;
  musicSource.clip = ClipOf(bgm);
  // Relies on the order of BGM: the dungeon, title and story tracks loop, and those after Story
  // play once.
  musicSource.loop = bgm <= BGM::Story;
  musicSource.Play();
}

void SoundManager::SetVolume() {
  const ConfigData& config = Game().configData;
  for (const AudioSource& source : efxSources) source.SetVolume(config.seVolume);
  musicSource.SetVolume(config.bgmVolume);
}

void SoundManager::PlayNext(const std::string& clip, float pitch) {
  AudioSource& source = efxSources[nextEfxSource];
  source.clip = clip;
  // Set on every play, because the source keeps the pitch of the last effect it played.
  source.pitch = pitch;
  source.Play();
  // After the last source it wraps to the first, so with four sources a fifth effect takes over
  // the one used longest ago.
  nextEfxSource = (nextEfxSource + 1) % efxSources.size();
}

}  // namespace kelvantor
