/*
 * Checks the statuses, cures and resistances of a character through EnemyData, then what an elite
 * does to its monster's row, and last how speed depends on both sides of a fight. Cures report
 * through a MessageLog, so the tests pass a RecordingLog and compare its lines in order. That also
 * catches a message too many, which checking the state alone would miss.
 */
#include "data/records/enemy_data.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/records/player_data.h"

namespace kelvantor {
namespace {

// Copies each message into a string of its own, since a string_view may point at text that is gone
// after the call.
struct RecordingLog : MessageLog {
  void Message(std::string_view text) override { lines.emplace_back(text); }
  std::vector<std::string> lines;
};

TEST(CharacterData, CuresReportOnlyWhatHappened) {
  RecordingLog log;
  EnemyData hidden(Monster::Cockatrice);
  // These three cures find nothing to heal, yet the log is to hold a single line for them
  // together.
  hidden.CureAll(true, log);
  hidden.CureStatus(BADSTATUS::Poison, false, log);
  hidden.CureStatus(BADSTATUS::Poison, true, log);
  // Puts all six statuses on the monster, so curing Seal leaves 5 and the last CureAll has
  // something to report.
  for (TmpStatus& slot : hidden.badstatus) slot.turn = 2;
  hidden.CureStatus(BADSTATUS::Seal, true, log);
  EXPECT_EQ(hidden.CountAbnormal(), 5);
  hidden.CureAll(true, log);

  EXPECT_TRUE(hidden.IsNormal());
  EXPECT_THAT(log.lines,
              testing::ElementsAre("しかし、何も起こらなかった", "何者かは封印状態から回復した",
                                   "何者かは全ての状態異常から回復した"));
}

TEST(CharacterData, AStatusGivenByNumberIsCuredAsThatStatus) {
  RecordingLog log;
  EnemyData monster(Monster::Slime);
  monster.badstatus[BADSTATUS::Darkness].turn = 3;
  // Number 2 stands for Darkness, as the expected message shows. The second call finds it already
  // cured and must say so.
  monster.CureStatus(2, true, log);
  monster.CureStatus(2, true, log);
  EXPECT_TRUE(monster.IsNormal());
  EXPECT_THAT(log.lines,
              testing::ElementsAre("スライムは暗闇状態から回復した", "しかし、何も起こらなかった"));
  // The size of the enum is one past its last status, the smallest number that has to be refused.
  EXPECT_THROW(monster.CureStatus(ENUM_SIZE<BADSTATUS>, true, log), std::out_of_range);
}

TEST(CharacterData, RefillingResistanceKeepsASurplus) {
  EnemyData enemy;
  // The 5 is filled up to 10, but 999 is already above its maximum of 20. Simply copying the
  // maximum would cut it down.
  enemy.resist = {5, 999};
  enemy.maxResist = {10, 20};
  enemy.CureResist();
  EXPECT_EQ(enemy.resist, (BadStatusArray{10, 999}));
}

TEST(EnemyData, AnEliteScalesItsRow) {
  const EnemyData elite(Monster::Slime, Elite::NoAdd);
  EXPECT_EQ(elite.Name(), "怠惰のスライム");
  EXPECT_EQ(elite.hp, 288);
  EXPECT_EQ(elite.offense, (AttrArray{192, 0, 0, 0}));
  EXPECT_EQ(elite.speed, 2);
}

TEST(EnemyData, ElitesChangeStatusesAndDefences) {
  const EnemyData venomous(Monster::PoisonSlime, Elite::Poison);
  EXPECT_EQ(venomous.offenseStatus[BADSTATUS::Poison], 20 + 40);
  EXPECT_EQ(venomous.resist[BADSTATUS::Poison], 999);
  EXPECT_TRUE(EnemyData(Monster::Slime, Elite::Calamity).isInvisivle);
  EXPECT_EQ(EnemyData(Monster::CuSith, Elite::Resist).resist,
            (BadStatusArray{999, 75, 999, 999, 50, 999}));
  // Only the first of several equal weaknesses stays open.
  EXPECT_EQ(EnemyData(Monster::Smog, Elite::Deffense).deffense, (AttrArray{75, 15, 95, 95}));
  EXPECT_EQ(EnemyData(Monster::Pixie, Elite::Deffense).deffense, (AttrArray{15, 95, 95, 95}));
}

TEST(EnemyData, ElitesAddSpecialsBeforeOrAfterTheirOwn) {
  using enum Special;
  // Order counts as well as content. PoisonFog is in both Lamia rows: the Weather elite puts
  // TidalWave ahead of it and two specials behind, while the Ice elite puts all three behind.
  const struct {
    Monster kind;
    Elite elite;
    std::vector<Special> specials;
  } cases[] = {
      {Monster::Echidna, Elite::Darkness, {Rob, PoisonFog2}},
      {Monster::Nuwa, Elite::Seal, {Curse3, PoisonFog4}},
      {Monster::Nuwa, Elite::Stone, {Eat4, PoisonFog4}},
      {Monster::Melusine, Elite::Call, {Heal3, Call4, PoisonFog3}},
      {Monster::Lamia, Elite::Weather, {TidalWave, PoisonFog, WindBlast, Thunder}},
      {Monster::Lamia, Elite::Ice, {PoisonFog, IceWall, IceWhirl, IceArrow}},
  };
  for (const auto& [kind, elite, specials] : cases) {
    const EnemyData enemy(kind, elite);
    std::vector<Special> actual;
    // As throws if the entry is not a special, so this checks the type of each item too.
    for (const ItemData& special : enemy.specialList) actual.push_back(special.As<Special>());
    EXPECT_EQ(actual, specials) << enemy.name;
  }
}

TEST(EnemyData, DoubleSpeedYieldsToBadStatusesAndTheSealSkill) {
  PlayerData player;
  EnemyData wolf(Monster::Wolf);
  // A sealed player does not slow the wolf by that alone: its speed stays 2 until the Seal skill
  // is added, then falls to 1.
  player.badstatus[BADSTATUS::Seal].turn = 1;
  EXPECT_EQ(wolf.Speed(player), 2);
  player.memoir.exSkillList.emplace_back(Skill::Seal);
  EXPECT_EQ(wolf.Speed(player), 1);
  // The same player leaves a slow monster at 0.5, so the skill does not halve every speed.
  EXPECT_EQ(EnemyData(Monster::ClayGolem).Speed(player), 0.5F);
  wolf.badstatus[BADSTATUS::Poison].turn = 1;
  // A fresh player has neither seal nor skill, so here the drop to 1 comes from the wolf's own
  // poison.
  EXPECT_EQ(wolf.Speed(PlayerData()), 1);
}

}  // namespace
}  // namespace kelvantor
