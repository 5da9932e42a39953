/*
 * Plays the monsters of the game through real turns, one family per test case, to find states that
 * hang, raise the error flag or leave someone out of place. Brawl puts a monster and its permitted
 * elites round a very tough player for up to three turns. Provoke then arranges the conditions for
 * one special, and ExpectItResolvesInTime plays it and counts the frames. Provoke must come first,
 * because it leaves the choice that the turn carries out.
 */
#include <set>

#include "data/setting.h"
#include "enemies/monster_test.h"
#include "engine/game_util.h"

namespace kelvantor {
namespace {

constexpr int LONGEST_RANGE = 5;
// The turn loop gives up on an attack after 110.
constexpr int MOST_FRAMES = 70;

// Every case is one family.
class Bestiary : public MonsterTest, public testing::WithParamInterface<int> {
 protected:
  static FloorSetup WellStocked() {
    return {.items = {ItemData(Potion::HpPotion), Worn(Sword::Long)},
            .arts = {Arts::Three},
            .magic = {Magic::Heal1}};
  }

  // The monster and all its elites stand round the player, on the eight lines and at all distances.
  void Brawl(Monster kind) {
    FloorSetup floor = WellStocked();
    const auto nextCell = [&floor] {
      const std::size_t count = floor.monsters.size();
      return HOME + AROUND.at(count % 8) * static_cast<int>(1 + count % 3);
    };
    floor.monsters.push_back({kind, nextCell()});
    for (const Elite elite : Values<Elite>()) {
      if (Setting::enemySettings[kind].eliteEnable[elite]) {
        floor.monsters.push_back({kind, nextCell(), elite});
      }
    }
    // Walks through the shields by monster index, so different kinds meet different counters.
    floor.items.push_back(Worn(FromIndex<Shield>(Index(kind) % ENUM_SIZE<Shield>)));
    Face(floor);
    Hero().hp = Hero().maxHp = 99'999;
    Hero().mp = Hero().maxMp = 999;

    // Wounds bring on the splits, spores, healing, waves and bursts.
    for (int turn = 0; turn < 3 && !Game().enemies.empty(); ++turn) {
      Hero().badstatus = {};
      if (turn > 0) Afflict(Hero(), FromIndex<BADSTATUS>((Index(kind) + turn) % 6));
      // Copies that a wound splits off join the list on a later frame, so the list doesn't grow
      // during this loop.
      for (Enemy* enemy : Game().enemies) {
        if (turn > 0) enemy->LoseHp(enemy->enemyData.maxHp * 3 / 10);
      }
      PassTurn();
      // Leaves Brawl only. The caller's ASSERT_NO_FATAL_FAILURE is needed to stop the test as
      // well.
      ASSERT_FALSE(Game().player->errorHappen);
      ExpectEveryoneAtRest();
    }
  }

  static void ExpectEveryoneAtRest() {
    EXPECT_FALSE(GameUtil::IsInWall(Game().player->toXY));
    for (const Enemy* enemy : Game().enemies) {
      EXPECT_FALSE(GameUtil::IsInWall(enemy->toXY));
      EXPECT_EQ(enemy->position, MovingObject::StandingPoint(enemy->toXY));
      EXPECT_EQ(enemy->adjustPosition, Vec2{});
    }
  }

  // Gives the monster every reason to use the special, from as far away as it will.
  void Provoke(Monster kind, Special special) {
    FloorSetup floor = WellStocked();
    floor.monsters = {Using(special, kind, Right(1)), Dummy({1, 1})};
    Face(floor);

    const ItemData& row = Record().specialList.front();
    if (row.IsBetween(Special::Curse, Special::Curse4)) Afflict(Hero(), BADSTATUS::Seal);
    if (row.IsBetween(Special::Rob, Special::Rob4)) Afflict(Hero(), BADSTATUS::Darkness);
    if (row.IsBetween(Special::Eat, Special::Eat4)) Afflict(Hero(), BADSTATUS::Stone);
    Record(0).hp = Record(1).hp = 1;
    Foe().isDamaged = true;
    // The second monster stays right behind the first, as a patient to heal. Returning at the
    // first yes keeps that distance and the choice for the coming turn.
    for (int distance = LONGEST_RANGE; distance > 0; --distance) {
      Foe(0).SnapTo(Right(distance));
      Foe(1).SnapTo(Right(distance + 1));
      if (Foe().CanAttack()) return;
    }
  }

  void ExpectItResolvesInTime() {
    StartMonstersTurn();
    RunUntil([this] { return Foe().isAttacking; });
    // CanAttack may also have agreed to a plain blow; only index 0 proves that the special is
    // being used.
    EXPECT_EQ(Foe().specialAttack, 0);
    int frames = 0;
    for (; Foe().isAttacking; ++frames) Step();
    EXPECT_LE(frames, MOST_FRAMES);
    Settle();
    EXPECT_EQ(Turn(), 1);
  }
};

TEST_P(Bestiary, EveryMemberFightsAsEachEliteAndFinishesEverySpecial) {
  std::set<Special> seen;
  for (int rank = 0; rank < FAMILY_SIZE; ++rank) {
    const Monster kind = FromIndex<Monster>(GetParam() * FAMILY_SIZE + rank);
    SCOPED_TRACE(Setting::enemySettings[kind].name);
    ASSERT_NO_FATAL_FAILURE(Brawl(kind));

    for (const Special special : Setting::enemySettings[kind].specials) {
      // Relatives share specials, so one is played only for the first member that has it.
      if (!seen.insert(special).second) continue;
      SCOPED_TRACE(Setting::specialSettings[special].name);
      Provoke(kind, special);
      ExpectItResolvesInTime();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Families, Bestiary, testing::Range(0, FAMILY_NUM));

}  // namespace
}  // namespace kelvantor
