#include <algorithm>

#include "support/game_test.h"

namespace kelvantor {
namespace {

using testing::ElementsAre;
using Sounds = GameTest;

// A number that names no effect is played as silence, and like any effect it takes its turn.
TEST_F(Sounds, AValueThatNamesNoEffectPlaysSilenceOnTheNextSource) {
  LaunchToMenu();
  std::vector<AudioSource>& sources = Sound().efxSources;
  ASSERT_EQ(sources.size(), 4);
  for (AudioSource& source : sources) source.clip = "unplayed";
  devices.sounds.clear();

  for (const int value : {41, -1, 0}) Sound().PlaySingle(static_cast<SE>(value));
  Sound().PlaySingle(SE::Hit);
  EXPECT_THAT(devices.sounds, ElementsAre("", "", "", ClipOf(SE::Hit)));
  EXPECT_EQ(std::ranges::count(sources, "unplayed", &AudioSource::clip), 0);
  EXPECT_EQ(std::ranges::count(sources, "", &AudioSource::clip), 3);
}

}  // namespace
}  // namespace kelvantor
