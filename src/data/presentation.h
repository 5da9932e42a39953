#pragma once

#include "data/enum_array.h"

namespace kelvantor {

// The music tracks.
enum class BGM {
  Dungeon0,
  Dungeon1,
  Dungeon2,
  Dungeon3,
  Dungeon4,
  Dungeon5,
  Dungeon6,
  Title,
  Story,
  Gamestart,
  Gameover,
  Gameclear,
  Silent,
};
template <>
inline constexpr int ENUM_SIZE<BGM> = 13;

// The picture behind a story page.
enum class STORY_IMG { None, Doll, Doll2, Ending };
template <>
inline constexpr int ENUM_SIZE<STORY_IMG> = 4;

}  // namespace kelvantor
