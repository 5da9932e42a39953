/*
 * Writes a game through one SaveUtil and reads it back through another, with only the key-value
 * store between them. The fixture saves played and loads into loaded, system data first and the
 * run second. Tests spoil a save in two ways: by changing the records before saving, which leaves
 * the hashes matching, or by editing the stored text afterwards, which breaks them unless the text
 * is signed again. Together they fix which states must load, which must be refused, and what a
 * refusal leaves in the store and in memory.
 */
#include "data/save/save_util.h"

#include <array>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/random.h"
#include "platform/storage/preferences.h"
#include "platform/strings.h"
#include "support/full_save.h"

namespace kelvantor {
namespace {

using testing::HasSubstr;

// The order counts: Hash2 is taken over these texts joined in this sequence.
constexpr std::array RUN_KEYS = {"PlayerData", "EnemiesData", "DungeonData", "FloorData"};
constexpr int SIDE = Setting::MAP_SIZE;

// The character takes three bytes in UTF-8, so a limit that counted bytes instead of characters
// would refuse lines that the tests expect to load.
std::string Line(int characters) {
  std::string line;
  for (int i = 0; i < characters; ++i) line += "ー";
  return line;
}

// A game on the first floor of the first dungeon, and the next launch that reads its save.
class Saving : public testing::Test {
 protected:
  // Adds the player to the saved records, because SaveUtil takes the player as a separate
  // argument.
  struct Game : SavedRecords {
    EnemyData& Enemy() { return enemiesData.enemyDataList.at(0); }
    PlayerData player;
  };
  using Damage = std::function<void(Game&)>;

  // Builds a run that loads as it stands, so that when a test changes one thing, that change is
  // the reason for a refusal.
  static Game MidRun() {
    Game game;
    game.dungeonData = DungeonData(0, game.systemData);
    game.floorData.mapData = Grid<int>(SIDE, SIDE, FloorData::WALL);
    // These two cells are the whole room; the rest of the map is wall.
    game.floorData.mapData.at(1, 1) = game.floorData.mapData.at(2, 1) = FloorData::FIRST_ROOM;
    game.floorData.newFloor = false;
    // A run on a floor needs a current score: the same game without one is refused.
    game.systemData.curScore = ScoreData(game.dungeonData);
    // The id has to equal the slot, here 2; a different id makes the system data unreadable.
    game.systemData.exdDungeons.at(2) = DungeonData(2, 1, 0, {}, game.systemData, game.dungeonData);
    game.enemiesData.enemyDataList.emplace_back(Monster::Lamia);
    game.player = PlayerData(game.systemData, game.dungeonData);
    game.player.newFloor = false;
    return game;
  }

  void Save(bool hashSave = true) {
    // A fresh SaveUtil does the writing, so next learns of a save only through the store, as a new
    // launch would.
    SaveUtil(store, played).SaveGameData(played.player, played.enemiesData, hashSave);
  }
  void SaveDamaged(const Damage& damage) {
    // Starts from a new game each time, so that damages do not pile up from one case to the next.
    played = MidRun();
    damage(played);
    Save();
  }
  // The run is not even tried when the system data is refused; loaded then keeps the run records
  // it had.
  bool Continue() { return next.LoadSystemData() && next.LoadGameData(loaded.player); }

  void Edit(std::string_view key, std::string_view from, std::string_view to) {
    // The text searched for must occur in the record: otherwise find gives npos and replace
    // throws. The hash is left as it was, so an edited record no longer matches it.
    std::string text = store.Get(key);
    store.Set(key, text.replace(text.find(from), from.size(), to));
  }
  // Makes the hashes match, so that only the checks on the content can refuse it.
  void Sign() {
    store.Set("Hash1", next.GetSystemDataHash());
    store.Set("Hash2", next.GetDungeonDataHash());
  }
  // Snapshots all nine texts, hashes included, so that a test can prove that nothing was written.
  std::vector<std::string> Contents() const {
    std::vector<std::string> texts;
    for (auto key : {"SystemData", "Hash1", "ConfigData", "RankingData", "Hash2"})
      texts.push_back(store.Get(key));
    for (auto key : RUN_KEYS) texts.push_back(store.Get(key));
    return texts;
  }

  Preferences store;
  Game played = MidRun();
  Game loaded;
  // Declared last because it is built from store and loaded.
  SaveUtil next{store, loaded};
};

TEST_F(Saving, AnEmptyStoreGivesANewGame) {
  EXPECT_TRUE(next.LoadSystemData());
  // Having no run is not an error in the system data. The run records and the player still get
  // usable starting values, as the checks below show.
  EXPECT_FALSE(next.LoadGameData(loaded.player));
  EXPECT_EQ(loaded.systemData.bloodStone, 1);
  EXPECT_EQ(loaded.dungeonData.name, "荒廃した遺跡");
  EXPECT_FALSE(loaded.floorData.CanContinue());
  EXPECT_EQ(loaded.player.hp, 300);
}

TEST_F(Saving, AFullSaveComesBackWhole) {
  FullSave full;
  full.records.configData = {.minimap = false, .bgmVolume = 0.3F};
  full.WriteTo(store);
  ASSERT_TRUE(Continue());
  next.LoadConfigData();
  next.LoadRankingData();
  EXPECT_TRUE(loaded.systemData == full.records.systemData);
  EXPECT_TRUE(loaded.configData == full.records.configData);
  EXPECT_TRUE(loaded.allRankingData == full.records.allRankingData);
  EXPECT_TRUE(loaded.dungeonData == full.records.dungeonData);
  EXPECT_TRUE(loaded.floorData == full.records.floorData);
  EXPECT_TRUE(loaded.enemiesData == full.records.enemiesData);
  EXPECT_TRUE(loaded.player == full.player);
}

TEST_F(Saving, TheStoredFormStaysAsOldSavesHaveIt) {
  // Any map is written as it stands; a small one keeps the text short.
  played.floorData.mapData = Grid<int>(4, 3, FloorData::WALL);
  played.floorData.mapData.at(1, 1) = played.floorData.mapData.at(2, 1) = FloorData::FIRST_ROOM;
  Save();
  // Cells are stored column by column, at x times height plus y. The room cells (1, 1) and (2, 1)
  // of this map of height 3 therefore land at 4 and 7, where the two values of -1 stand.
  EXPECT_EQ(store.Get("FloorData"),
            R"({"floor":1,"turn":0,"defeated":0,"mapDataXSize":4,"mapDataYSize":3,)"
            R"("mapData1Dim":[1,1,1,1,-1,1,1,-1,1,1,1,1],"newFloor":false})");
  EXPECT_THAT(store.Get("DungeonData"), HasSubstr(R"("memoir":null,"enemyMapXSize":2,)"));
  // Empty slots are written as null and not skipped, which keeps dungeon 2 at index 2.
  EXPECT_THAT(store.Get("SystemData"), HasSubstr(R"("exdDungeons":[null,null,{"id":2,)"));
  EXPECT_EQ(store.Get("Hash1"), SaveUtil::GetHashString(Cat(store.Get("SystemData"), Setting::HS)));
  std::string run;
  for (auto key : RUN_KEYS) run += store.Get(key);
  // One hash covers the four run texts together, so a change to any one of them invalidates the
  // run.
  EXPECT_EQ(store.Get("Hash2"), SaveUtil::GetHashString(Cat(run, Setting::HS)));
  // Saving a game does not touch the rankings, which have a save call of their own.
  EXPECT_EQ(store.Get("RankingData"), "");
}

TEST_F(Saving, TheOddStatesOfRealPlayLoad) {
  std::vector<Damage> states = {
      [](Game& g) {
        g.player.hp = -250;
        // A maximum of 0 is accepted for the player, while a monster with a maxHp of 0 is refused.
        g.player.maxHp = g.player.lp = 0;
        g.player.sneak = -999;
        g.player.fallPaid = true;
        g.player.resist.fill(-40);
        g.player.magicList.at(0).status = g.player.magicList.at(0).num = 2;
        g.Enemy().specialList.at(0).num = -1;
      },
      [](Game& g) { g.player.newFloor = true; },
      [](Game& g) {  // swapped into the outer wall, and a monster thrown from there
        g.player.x = 0;
        g.Enemy().x = -1;
      },
      [](Game& g) {  // long play, and a time stop that has held a monster for good
        // The largest int has to survive being written and read, and no check may put a lower cap
        // on these counters.
        constexpr int FULL = std::numeric_limits<int>::max();
        g.systemData.defeatedEnemies.fill(FULL);
        g.systemData.maxDamage = g.floorData.turn = FULL;
        g.Enemy().stopDamage = FULL;
      },
      [](Game& g) {
        // Both message limits are met exactly here; one more line or one more character is refused
        // in a later test.
        g.player.messages.assign(Setting::MESSAGE_MAX, Line(Setting::MESSAGE_LINE_LENGTH));
        g.player.messages.back() = "";
        g.systemData.curScore->lastMessages = g.player.messages;
      },
      [](Game& g) {
        // Without a floor there is nothing to score, so the missing curScore is allowed here,
        // unlike in the middle of a run.
        g.floorData = FloorData();
        g.systemData.curScore.reset();
      },
      [](Game& g) {
        // Floor 2 loads with newFloor set, whereas a later test has floor 3 refused with the flag
        // unset.
        g.floorData.floor = 2;
        g.floorData.newFloor = true;
      },
      [](Game& g) {
        g.floorData.mapData = Grid<int>(SIDE, SIDE, FloorData::FIRST_ROOM);
        // Adds one monster of every kind, twelve to a row, while the elite number cycles through
        // its values. Index 13 stands at x 1 and y 2.
        for (Monster kind : Values<Monster>()) {
          EnemyData& enemy =
              g.enemiesData.enemyDataList.emplace_back(Index(kind), Index(kind) % ENUM_SIZE<Elite>);
          enemy.x = Index(kind) % 12;
          enemy.y = 1 + Index(kind) / 12;
        }
      },
  };
  // The eight copies that one blow split onto a free cell, and a dash that stopped on them.
  states.emplace_back([](Game& g) {
    g.floorData.mapData = Grid<int>(SIDE, SIDE, FloorData::FIRST_ROOM);
    g.enemiesData.enemyDataList.assign(8, EnemyData(Monster::Smog));
    for (EnemyData& copy : g.enemiesData.enemyDataList) copy.x = copy.y = 5;
    g.player.x = g.player.y = 5;
  });
  // More monsters than the map has cells, as a swarm that splits grows to.
  states.emplace_back([](Game& g) {
    for (int cell = 0; cell < SIDE * SIDE; ++cell) {
      EnemyData& ghost = g.enemiesData.enemyDataList.emplace_back(Monster::Ghost);
      // Most of these cells are wall, since the map is still that of MidRun. With the lamia there
      // are 226 monsters on 225 cells.
      ghost.canThroughWall = true;
      ghost.x = cell % SIDE;
      ghost.y = cell / SIDE;
    }
  });
  // Throws in a full room, which leave each thrown monster where it landed: three in the wall,
  // and ten on the lamia's cell; and 3,000 on the room's two cells.
  states.emplace_back([](Game& g) {
    for (const int x : {1, 2}) g.enemiesData.enemyDataList.emplace_back(Monster::Wolf).x = x;
  });
  states.emplace_back([](Game& g) {
    for (int i = 0; i < 8; ++i) g.enemiesData.enemyDataList.emplace_back(Monster::Ghost);
  });
  states.emplace_back([](Game& g) {
    g.enemiesData.enemyDataList.assign(3000, EnemyData(Monster::Wolf));
    for (int i = 0; EnemyData & wolf : g.enemiesData.enemyDataList) {
      // Alternates between x 1 and x 2, which puts 1,500 wolves on each cell.
      wolf.x = 1 + i++ % 2;
      wolf.y = 1;
    }
  });
  // A healer's patient far down the list of a swarm.
  states.emplace_back([](Game& g) {
    g.Enemy().specialList = {ItemData(Special::Heal)};
    // The list holds just the lamia, so num points far past its end and must still be accepted.
    g.Enemy().specialList.at(0).num = 20'000;
  });
  // The frame after a Throw into the wall or onto another monster, and a dash that stops on one.
  for (const int lamiaX : {3, 1, 2}) {
    states.emplace_back([lamiaX](Game& g) {
      g.player.x = 2;
      g.player.y = g.Enemy().y = 1;
      g.Enemy().x = lamiaX;
      EnemyData& wolf = g.enemiesData.enemyDataList.emplace_back(Monster::Wolf);
      wolf.x = wolf.y = 1;
    });
  }
  // The same next loads every state, so a record kept from an earlier state would show up as a
  // wrong player.
  for (int i = 0; const Damage& state : states) {
    SaveDamaged(state);
    EXPECT_TRUE(Continue()) << "state " << i;
    EXPECT_TRUE(loaded.player == played.player) << "state " << i;
    ++i;
  }
}

TEST_F(Saving, ARunRecordIsReadOnceUntilItsTextChangesOrItsLastReaderTakesIt) {
  Save();
  next.LoadSystemData();  // the launch
  next.LoadDungeonData();
  next.LoadFloorData();
  next.LoadEnemiesData();
  const int launch = next.TextsRead();
  // Dungeon, floor and enemies were read above and are handed over now, which leaves one text to
  // read.
  ASSERT_TRUE(next.LoadGameData(loaded.player));  // Continue reads only the player
  EXPECT_EQ(next.TextsRead(), launch + 1);
  EXPECT_TRUE(next.LoadPlayerData() == played.player);  // the player object's start
  // The player read by Continue is kept for one more reader, so the count stands still.
  EXPECT_EQ(next.TextsRead(), launch + 1);

  ++played.floorData.turn;
  Save();
  next.LoadFloorData();
  EXPECT_EQ(loaded.floorData.turn, 1);
  // Saving rewrote the run, but only the floor's text differs from what was read before.
  EXPECT_EQ(next.TextsRead(), launch + 2);
  // Continue took the other records and the player's start took the player: they are read anew.
  EXPECT_TRUE(next.LoadGameData(loaded.player));
  // The floor was read just above and is still held; dungeon, enemies and player make the three
  // further reads.
  EXPECT_EQ(next.TextsRead(), launch + 5);
  EXPECT_TRUE(loaded.player == played.player && loaded.enemiesData == played.enemiesData);

  // The hash is still that of the texts in the store.
  store.Set("Hash2", "");
  // Records that are already held must not get round the hash check.
  EXPECT_FALSE(next.LoadGameData(loaded.player));
}

TEST_F(Saving, ARefusedRunRecordIsRefusedAgainWithoutBeingRead) {
  played.player.messages.assign(Setting::MESSAGE_MAX + 1, "");
  Save();
  EXPECT_FALSE(Continue());
  const int read = next.TextsRead();
  // Changes what a new player is built from. The last check then shows that a refused load builds
  // the player from the current system data and does not hand out an earlier one.
  loaded.systemData.itemBox.clear();
  EXPECT_FALSE(next.LoadGameData(loaded.player));
  EXPECT_EQ(next.TextsRead(), read + 3);  // the sound three, which Continue took; not the player
  EXPECT_TRUE(loaded.player == PlayerData(loaded.systemData, loaded.dungeonData));
}

TEST_F(Saving, OnlyLivingMonstersAreStored) {
  played.enemiesData.enemyDataList.emplace_back(Monster::Wolf);
  // The lamia stays in the list in memory; saving is what leaves her out, and the wolf moves up to
  // the first place.
  played.Enemy().hp = 0;
  Save();
  ASSERT_TRUE(Continue());
  ASSERT_EQ(loaded.enemiesData.enemyDataList.size(), 1);
  EXPECT_EQ(loaded.Enemy().Kind(), Monster::Wolf);
}

TEST_F(Saving, OnlyACleanCloseCanBeContinued) {
  Save();
  ++played.floorData.turn;
  // Writes the records without signing them. They can still be read, as the turn of 1 below shows,
  // but the run is refused.
  Save(false);
  EXPECT_FALSE(Continue());
  EXPECT_EQ(loaded.floorData.turn, 1);

  Save();
  EXPECT_TRUE(Continue());
  next.DeleteGDungeonHash();
  EXPECT_FALSE(Continue());

  Save();
  next.DeleteGameData();
  EXPECT_FALSE(Continue());
  EXPECT_EQ(loaded.floorData, FloorData());
  // The hash is not blank after a deletion, so it is the blank floor that shows there is no run to
  // continue.
  EXPECT_NE(store.Get("Hash2"), "");
}

TEST_F(Saving, AnAmendedRunCanBeContinuedOnlyIfItCouldBeBefore) {
  const auto amendAndContinue = [this] {
    // Changes the dungeon in memory only; the amendment writes it and renews the hash if the old
    // one matched.
    ++played.dungeonData.attackNum;
    SaveUtil(store, played).AmendDungeonData();
    return Continue();
  };
  Save();
  EXPECT_TRUE(amendAndContinue());
  EXPECT_EQ(loaded.dungeonData, played.dungeonData);

  next.DeleteGDungeonHash();
  // Signing here would bring back a run whose hash was removed on purpose.
  EXPECT_FALSE(amendAndContinue());

  Save();
  // The floor no longer matches the hash, so an amendment that signed without checking first would
  // make the edit valid.
  Edit("FloorData", R"("turn":0)", R"("turn":1)");
  EXPECT_FALSE(amendAndContinue());
}

TEST_F(Saving, TamperedProgressFailsTheCheckAndIsNeverSignedAnew) {
  Save();
  Edit("SystemData", R"("bloodStone":1)", R"("bloodStone":99)");
  const std::vector<std::string> before = Contents();
  EXPECT_FALSE(next.LoadSystemData());
  // The failed check is reported, yet the readable values are loaded all the same.
  EXPECT_EQ(loaded.systemData.bloodStone, 99);

  // After the failed check none of these calls may write, because a new hash would make the edited
  // text pass at the next launch.
  next.SaveGameData(played.player, {}, true);
  next.SaveRankingData();
  next.DeleteGameData();
  next.DeleteGDungeonHash();
  EXPECT_EQ(Contents(), before);
}

TEST_F(Saving, UnreadableProgressFailsTheCheckEvenWhenSigned) {
  const std::vector<Damage> damages = {
      [](Game& g) { g.systemData.progressStory = 8; },
      [](Game& g) { g.systemData.defeatedEnemies.fill(-1); },
      [](Game& g) { g.systemData.lastUseRelicJob = 6; },
      [](Game& g) { g.systemData.itemBox.at(0).id = 10; },
      [](Game& g) { g.systemData.itemBox.at(1).basis.reset(); },
      [](Game& g) { g.systemData.itemBox.emplace_back(Medal::All); },
      [](Game& g) { g.systemData.medalList.push_back(Medal{50}); },
      [](Game& g) { g.systemData.memoirs.at(0).artsList.emplace_back(Arts::ForceSeal); },
      [](Game& g) { g.systemData.memoirs.at(0).rank = 5; },
      [](Game& g) { g.systemData.exdDungeons.at(2)->memoir.reset(); },
      [](Game& g) { g.systemData.exdDungeons.at(2)->id = 3; },
      [](Game& g) { g.systemData.curScore->turn.clear(); },
      [](Game& g) { g.systemData.AddDungeonLog(*g.systemData.curScore); },
      [](Game& g) { g.systemData.memoirs.at(0).JobName.assign(151, 'a'); },
      [](Game& g) { g.systemData.curScore->memoirsName.assign(151, 'a'); },
      [](Game& g) { g.systemData.curScore->lastMessages = {"1\n2"}; },
      [](Game& g) { g.systemData.curScore->lastMessages.resize(Setting::MESSAGE_MAX + 1); },
  };
  for (int i = 0; const Damage& damage : damages) {
    // The ordinary save signs the damaged record, so the refusal has to come from the content
    // checks.
    SaveDamaged(damage);
    EXPECT_FALSE(next.LoadSystemData()) << "damage " << i;
    ++i;
  }
  // In turn: broken JSON, an object without its fields, no object at all, and a list of the wrong
  // length or shape.
  for (const char* text : {"{", "{}", "null", R"({"medalFound":[true]})"}) {
    store.Set("SystemData", text);
    Sign();
    EXPECT_FALSE(next.LoadSystemData()) << text;
    next.SaveSystemData();
    // The unreadable text stays in the store and is not overwritten with defaults.
    EXPECT_EQ(store.Get("SystemData"), text);
    // Memory holds the defaults here, with their single memoir, whereas readable but edited
    // progress keeps its values.
    EXPECT_EQ(loaded.systemData.memoirs.size(), 1);
  }
}

TEST_F(Saving, AnUnplayableRunCannotBeContinuedEvenWhenSigned) {
  std::vector<Damage> damages = {
      [](Game& g) { g.player.x = 2'000'000; },
      [](Game& g) { g.player.directionX = 2; },
      [](Game& g) { g.player.hp = 2'000'000'000; },
      [](Game& g) { g.player.itemSelect = -1; },
      [](Game& g) { g.player.currentSword = ItemData(Potion::Elixir); },
      [](Game& g) { g.player.magicList.at(0).id = 50; },
      [](Game& g) { g.Enemy().id = 120; },
      [](Game& g) { g.Enemy().eliteNum = 20; },
      [](Game& g) { g.Enemy().maxHp = 0; },
      [](Game& g) { g.Enemy().y = -2'000'000; },
      [](Game& g) { g.player.messages = {Line(Setting::MESSAGE_LINE_LENGTH + 1)}; },
      [](Game& g) { g.player.messages = {"1\n2"}; },
      [](Game& g) { g.player.messages.resize(Setting::MESSAGE_MAX + 1); },
      [](Game& g) { g.dungeonData.id = 7; },
      [](Game& g) { g.dungeonData.lastFloor = 0; },
      [](Game& g) { g.dungeonData.name.assign(3000, '['); },
      [](Game& g) { g.dungeonData.addRituals[MONSTER_TYPE::Beast] = 1; },
      [](Game& g) { g.dungeonData.enemyMap.at(1, 0) = -1; },
      [](Game& g) { g.floorData.floor = 3; },
      [](Game& g) { g.floorData.mapData = {}; },
      [](Game& g) { g.floorData.mapData = Grid<int>(SIDE, SIDE, FloorData::WALL); },
      [](Game& g) { g.systemData.curScore.reset(); },
  };
  // Every floor is built the same size, so a map of any other was made outside the game.
  for (const auto& [width, height] : {std::pair{SIDE + 1, SIDE}, {SIDE, SIDE - 1}, {100, 100}}) {
    damages.emplace_back([width, height](Game& g) {
      // The map is all room, so the size is the only thing wrong with it.
      g.floorData.mapData = Grid<int>(width, height, FloorData::FIRST_ROOM);
    });
  }
  for (int i = 0; const Damage& damage : damages) {
    SaveDamaged(damage);
    // The system data has to pass, or the refusal below would say nothing about the run.
    ASSERT_TRUE(next.LoadSystemData());
    EXPECT_FALSE(next.LoadGameData(loaded.player)) << "damage " << i;
    ++i;
  }
}

TEST_F(Saving, AnUnreadableRunRecordStillOffersContinueWhichThenFails) {
  for (auto key : RUN_KEYS) {
    Save();
    // Thirty bytes end in the middle of the object, which leaves invalid JSON under a valid hash.
    store.Set(key, store.Get(key).substr(0, 30));
    Sign();
    EXPECT_FALSE(Continue()) << key;
    // The floor record counts as something to continue even when its own text is the broken one.
    EXPECT_TRUE(loaded.floorData.CanContinue()) << key;
  }
  Save();
  // The size now claims 15 by 16, or 240 cells, while the list still holds 225.
  Edit("FloorData", R"("mapDataYSize":15)", R"("mapDataYSize":16)");
  Sign();
  EXPECT_FALSE(Continue());
}

TEST_F(Saving, UnreadableOptionsAndRankingsTakeTheirDefaults) {
  // The second text is valid JSON with unusable values; the whole record then falls back to its
  // defaults and is not repaired field by field.
  for (const char* text : {"?", R"({"minimap":false,"seVolume":7,"allRanking":[]})"}) {
    store.Set("ConfigData", text);
    store.Set("RankingData", text);
    next.LoadConfigData();
    next.LoadRankingData();
    EXPECT_EQ(loaded.configData, ConfigData());
    EXPECT_EQ(loaded.allRankingData, AllRankingData());
  }
}

TEST_F(Saving, LoadingDrawsNoRandomNumbers) {
  played.dungeonData = DungeonData(6, played.systemData);
  Save();
  Random::Seed(9);
  const int first = Random::Range(0, 1'000'000);
  // Seeding again restarts the sequence. A draw made while loading would use up the first number,
  // and the check would see the second.
  Random::Seed(9);
  Continue();
  EXPECT_EQ(Random::Range(0, 1'000'000), first);
}

}  // namespace
}  // namespace kelvantor
