#include "data/save/soundness.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "data/setting.h"
#include "platform/strings.h"

namespace kelvantor {
namespace {

struct Bounds {
  bool operator()(int value) const { return value >= low && value <= high; }
  bool Hold(const auto& values) const { return std::ranges::all_of(values, *this); }
  bool Hold(std::initializer_list<int> values) const { return std::ranges::all_of(values, *this); }

  int low;
  int high;
};

constexpr Bounds Below(int count) { return {0, count - 1}; }

// Counts that turns, kills, runs and draws raise, which only time bounds, and the highest damage,
// which a released store of damage sets. Play adds to them short of the int's top and leaves one
// that stands there, so each may fill an int; their sums are taken in a wider integer.
constexpr Bounds TALLY = {0, std::numeric_limits<int>::max()};
// The next uid of a random memoir: the sequence stays at the top, and a memoir drawn then takes a
// uid that no other holds.
constexpr Bounds MEMOIR_SEQUENCE = TALLY;
// The next uid of a carried item. Uids are handed out only as the record is built, from 0, so a
// record read back never takes another.
constexpr Bounds ITEM_SEQUENCE = TALLY;
// HP lies below a maximum of a few thousand, and falls below zero by one blow at most.
constexpr Bounds HIT_POINTS = {-1'000'000, 1'000'000};
// Damage stored in a held monster: a time stop that renews itself while three stand around the
// player holds the rest for good, and every blow on them adds to the store, which stays at the
// int's top, as does the blow that releases it.
constexpr Bounds STORED_DAMAGE = {HIT_POINTS.low, std::numeric_limits<int>::max()};
// Table values and what the rules make of them, and what the hub keeps at most 999 of.
constexpr Bounds AMOUNT = {0, 9999};
// Per-floor counters and an ability's working values: turns left, strikes and cells.
constexpr Bounds COUNTER = {-9999, 9999};
// The place of a monster in the floor's list, which a healer keeps for its patient. A swarm that
// splits grows the list without bound, and a place past its end names no patient.
constexpr Bounds PLACE = {COUNTER.low, std::numeric_limits<int>::max()};
// A bad status takes hold when its resistance falls below zero, which fills it again.
constexpr Bounds RESISTANCE = {-1'000'000, 1'000'000};
constexpr Bounds PERCENT = {0, 100};
constexpr Bounds STATISTIC = {0, 99};
// The altar takes at most five offerings of a kind; ten would take all of the player's HP.
constexpr Bounds RITUAL = {0, 9};
constexpr Bounds FLOOR = {1, 10};  // no floor follows a dungeon's last
// Each cell further beyond the map's edge takes the player a Throw and a swap, two turns and a
// spell or a wand's charge: a million is past any floor, and far from where a step overflows.
constexpr Bounds COORDINATE = {-1'000'000, 1'000'000};
constexpr Bounds CELL_CODE = {-100, FloorData::WALL};  // a room's cells hold minus its number
constexpr Bounds FACING = {-1, 1};
constexpr Bounds MONSTER = Below(ENUM_SIZE<Monster>);
constexpr Bounds ELITE = {NO_ELITE, ENUM_SIZE<Elite> - 1};

using std::ranges::all_of;

// Names stand in dialogs, where an endless one would push the buttons off the screen.
bool IsName(std::string_view name) {
  constexpr std::size_t MOST_BYTES = 150;
  return name.size() <= MOST_BYTES && name.find('\n') == std::string_view::npos;
}

// The log as the game writes it: lines that the message window cut, of which it keeps the last.
// No message of the game holds a line feed.
bool IsMessageLog(const std::vector<std::string>& lines) {
  const auto isLine = [](const std::string& line) {
    constexpr std::size_t MOST_BYTES = 4 * Setting::MESSAGE_LINE_LENGTH;
    return line.size() <= MOST_BYTES && IsName(line) &&
           std::ssize(Decode(line)) <= Setting::MESSAGE_LINE_LENGTH;
  };
  return std::ssize(lines) <= Setting::MESSAGE_MAX && all_of(lines, isLine);
}

bool IsSoundItem(const ItemData& item, Bounds num = COUNTER) {
  const ItemSetting* row = Setting::FindItemRow(item.type, item.id);
  return row != nullptr && row->type == item.type && IsName(item.name) &&
         item.basis.has_value() == row->basis.has_value() &&
         item.bonus.has_value() == row->bonus.has_value() &&
         item.bonus2.has_value() == row->bonus2.has_value() &&
         COUNTER.Hold({item.price, item.value, item.status}) && num(item.num) &&
         AMOUNT.Hold(item.Basis()) && STATISTIC.Hold(item.Bonus()) && AMOUNT.Hold(item.Bonus2());
}

// Items and equipment, as the item box and the player's list hold them.
bool AreBelongings(const std::vector<ItemData>& items) {
  return all_of(items, [](const ItemData& item) {
    return item.type >= ITEM_TYPE::Potion && item.type <= ITEM_TYPE::Ring &&
           !item.IsPlaceholder() && IsSoundItem(item);
  });
}

bool AreAll(const std::vector<ItemData>& items, ITEM_TYPE type, Bounds ids) {
  return all_of(items, [&](const ItemData& item) {
    return item.type == type && ids(item.id) && IsSoundItem(item);
  });
}

// The abilities of a run, which include the forced-status arts.
bool HasSoundAbilities(const auto& record) {
  return AreAll(record.skillList, ITEM_TYPE::Skill, {PLACEHOLDER_ID, ENUM_SIZE<Skill> - 1}) &&
         AreAll(record.artsList, ITEM_TYPE::Arts, {PLACEHOLDER_ID, ENUM_SIZE<Arts> - 1}) &&
         AreAll(record.magicList, ITEM_TYPE::Magic, {PLACEHOLDER_ID, ENUM_SIZE<Magic> - 1});
}

bool AreMemoirAbilities(const std::vector<ItemData>& own, const std::vector<ItemData>& slots,
                        ITEM_TYPE type) {
  const int rows = static_cast<int>(Setting::ItemTable(type).size());
  return AreAll(own, type, Below(rows)) && AreAll(slots, type, {PLACEHOLDER_ID, rows - 1});
}

bool IsDrawn(const MemoirData& memoir) {
  return Below(Setting::JOB_NUM)(memoir.job) && Below(Setting::RANK_NUM)(memoir.rank);
}

bool IsSoundMemoir(const MemoirData& memoir) {
  const bool unique = memoir.job == -1 && memoir.rank == -1;
  return (unique || IsDrawn(memoir)) && TALLY(memoir.uid) && STATISTIC.Hold(memoir.status) &&
         IsName(memoir.Name()) &&
         AreMemoirAbilities(memoir.skillList, memoir.exSkillList, ITEM_TYPE::Skill) &&
         AreMemoirAbilities(memoir.artsList, memoir.exArtsList, ITEM_TYPE::Arts) &&
         AreMemoirAbilities(memoir.magicList, memoir.exMagicList, ITEM_TYPE::Magic);
}

bool IsSoundCharacter(const CharacterData& character) {
  return IsName(character.name) && HIT_POINTS.Hold({character.maxHp, character.hp}) &&
         AMOUNT.Hold(character.offense) && PERCENT.Hold(character.deffense) &&
         AMOUNT.Hold(character.maxResist) && RESISTANCE.Hold(character.resist) &&
         AMOUNT.Hold(character.offenseStatus) && AMOUNT.Hold(character.deffenseStatus) &&
         all_of(character.badstatus, AMOUNT, &TmpStatus::turn) &&
         COORDINATE.Hold({character.x, character.y}) &&
         FACING.Hold({character.directionX, character.directionY});
}

bool IsSoundEnemy(const EnemyData& enemy) {
  return IsSoundCharacter(enemy) && MONSTER(enemy.id) && ELITE(enemy.eliteNum) &&
         IsIndexOf<MONSTER_TYPE>(Index(enemy.type)) && enemy.hp > 0 && enemy.maxHp > 0 &&
         enemy.speed >= 0 && enemy.speed <= 2 && STORED_DAMAGE(enemy.stopDamage) &&
         all_of(enemy.specialList, [](const ItemData& special) {
           const bool heals = special.IsBetween(Special::Heal, Special::Heal4);
           return special.type == ITEM_TYPE::Special && Below(ENUM_SIZE<Special>)(special.id) &&
                  IsSoundItem(special, heals ? PLACE : COUNTER);
         });
}

bool HasShape(const Grid<int>& grid, int width, int height) {
  return grid.IsWellFormed() && grid.Width() == width && grid.Height() == height;
}

int RoomCells(const Grid<int>& map) {
  return static_cast<int>(std::ranges::count_if(map, [](int code) { return code < 0; }));
}

// Play leaves no bound on how many stand on a cell, nor on how many of those that cannot pass
// walls stand inside one. Splitting outgrows the room, as the copies of one blow may all land on
// the same free cell. A Throw, a dash or a Rejection puts its character in a wall or on a taken
// cell, and one that then finds no cell to move off to stays there, since a warp that finds no
// free cell leaves the character where it is; in a full room each such move adds one more. So a
// floor is taken up however crowded, and the turn starts and the tidy-up on loading move off
// whoever can move. Nor is the map's edge a bound: a swap can put the player on a wall-passer's
// cell in the outer wall, and a Throw from there lands its monster behind the player, off the
// map, where in a full room it stays. The board treats such a cell as wall.
bool HasRoomForAll(const std::vector<EnemyData>& enemies, const PlayerData& player) {
  const auto near = [](const CharacterData& character) {
    return COORDINATE.Hold({character.x, character.y});
  };
  return all_of(enemies, near) && (player.newFloor || near(player));
}

// A result is shown in a ranking row and a share post, and carries a copy of the run's log.
bool IsSoundProgress(const ScoreData& run) {
  return FLOOR(run.floor) && run.floor <= std::ssize(run.turn) && TALLY.Hold(run.turn) &&
         IsName(run.memoirsName) && std::ssize(run.lastMessages) <= Setting::MESSAGE_MAX &&
         all_of(run.lastMessages, IsName);
}

bool IsSoundResult(const ScoreData& run) {
  return IsSoundProgress(run) && IsSound(run.dungeonData) &&
         std::ssize(run.turn) == run.dungeonData.lastFloor && TALLY(run.score) &&
         STATISTIC.Hold(run.status) && COUNTER.Hold({run.maxLp, run.lp, run.maxMp}) &&
         HIT_POINTS(run.maxHp) && AreBelongings(run.itemList) && HasSoundAbilities(run);
}

bool HasSoundTallies(const SystemData& system) {
  return TALLY.Hold({system.bloodStone, system.dungeonCreate, system.memoirsGet, system.sneakGet,
                     system.witchUse, system.createDollGive, system.sneakDollGive,
                     system.toBloodBook, system.useBloodBook, system.maxDamage,
                     system.defeatedByNP}) &&
         MEMOIR_SEQUENCE(system.memoirSequence) && TALLY.Hold(system.attackDungeon) &&
         TALLY.Hold(system.clearDungeon) && TALLY.Hold(system.arrivalFloor) &&
         TALLY.Hold(system.totalFloor) && TALLY.Hold(system.defeatedEnemies) &&
         TALLY.Hold(system.defeatedElites) && TALLY.Hold(system.badStatusCount) &&
         TALLY.Hold(system.exMemoirsGet) && AMOUNT.Hold(system.skillBooks) &&
         AMOUNT.Hold(system.artsBooks) && AMOUNT.Hold(system.magicBooks);
}

bool HasSoundAltar(const SystemData& system) {
  for (int slot = 0; slot < Setting::ALTAR_SLOT_NUM; ++slot) {
    const std::optional<DungeonData>& grave = system.exdDungeons.at(slot);
    if (grave && !(IsSound(*grave) && grave->isRitualDungeon && grave->id == slot)) return false;
  }
  return all_of(system.relicList, [](const RelicData& rank) { return AMOUNT.Hold(rank.relics); }) &&
         Below(Setting::RELIC_RANK_NUM)(system.lastUseRelicRank) &&
         Below(Setting::JOB_NUM)(system.lastUseRelicJob) && AMOUNT.Hold(system.offerings) &&
         RITUAL.Hold(system.lastUseOfferings);
}

}  // namespace

bool IsSound(const SystemData& system) {
  return Bounds{0, Setting::STORY_DUNGEON_NUM}(system.progressStory) && system.bonusDate >= 0 &&
         HasSoundTallies(system) && HasSoundAltar(system) && !system.memoirs.empty() &&
         all_of(system.memoirs, IsSoundMemoir) &&
         std::ssize(system.usedNameList) <= Setting::USED_NAME_REUSE &&
         AreBelongings(system.itemBox) &&
         all_of(system.medalList, [](Medal medal) { return IsIndexOf<Medal>(Index(medal)); }) &&
         (!system.curScore || IsSoundProgress(*system.curScore)) &&
         all_of(system.dungeonLog, IsSoundResult);
}

bool IsSound(const ConfigData& config) {
  const auto isVolume = [](float volume) { return volume >= 0 && volume <= 1; };
  return isVolume(config.bgmVolume) && isVolume(config.seVolume);
}

bool IsSound(const AllRankingData& rankings) {
  return all_of(rankings.allRanking,
                [](const RankingData& dungeon) { return all_of(dungeon.ranking, IsSoundResult); });
}

bool IsSound(const PlayerData& player) {
  return IsSoundCharacter(player) && IsSoundMemoir(player.memoir) && player.maxLp > 0 &&
         COUNTER.Hold({player.maxLp, player.lp, player.maxMp, player.mp, player.sneak, player.stop,
                       player.step, player.peace, player.useResist, player.potion}) &&
         AMOUNT.Hold({player.itemSelect, player.artsSelect, player.magicSelect}) &&
         ITEM_SEQUENCE(player.uidSequence) && AreBelongings(player.itemList) &&
         HasSoundAbilities(player) && IsMessageLog(player.messages) &&
         player.currentSword.type == ITEM_TYPE::Sword && IsSoundItem(player.currentSword) &&
         player.currentShield.type == ITEM_TYPE::Shield && IsSoundItem(player.currentShield);
}

bool IsSound(const EnemiesData& enemies) { return all_of(enemies.enemyDataList, IsSoundEnemy); }

bool IsSound(const DungeonData& dungeon) {
  const bool ritual = dungeon.isRitualDungeon;
  if (dungeon.memoir && !IsSoundMemoir(*dungeon.memoir)) return false;
  if (ritual && !(dungeon.memoir && IsDrawn(*dungeon.memoir))) return false;
  return Below(ritual ? Setting::ALTAR_SLOT_NUM : Setting::STORY_DUNGEON_NUM)(dungeon.id) &&
         Below(Setting::RANK_NUM)(dungeon.rank) && FLOOR(dungeon.lastFloor) &&
         IsName(dungeon.name) && TALLY.Hold({dungeon.arraivalFloor, dungeon.attackNum}) &&
         RITUAL.Hold(dungeon.addRituals) && dungeon.EnemyKind() > 0 &&
         HasShape(dungeon.enemyMap, dungeon.lastFloor, dungeon.EnemyKind()) &&
         HasShape(dungeon.eliteMap, dungeon.lastFloor, dungeon.EnemyNum()) &&
         MONSTER.Hold(dungeon.enemyMap) && ELITE.Hold(dungeon.eliteMap);
}

bool IsSound(const FloorData& floor) {
  const Grid<int>& map = floor.mapData;
  if (!FLOOR(floor.floor) || !TALLY.Hold({floor.turn, floor.defeated})) return false;
  if (HasShape(map, 0, 0)) return floor.newFloor;
  return HasShape(map, Setting::MAP_SIZE, Setting::MAP_SIZE) && CELL_CODE.Hold(map) &&
         RoomCells(map) > 0;
}

bool IsOneRun(const SavedRecords& records, const PlayerData& player) {
  const FloorData& floor = records.floorData;
  if (!floor.CanContinue()) return true;

  const DungeonData& dungeon = records.dungeonData;
  const SystemData& system = records.systemData;
  if (floor.floor > dungeon.lastFloor) return false;
  if (!system.curScore || std::ssize(system.curScore->turn) != dungeon.lastFloor) return false;
  if (floor.newFloor) return true;

  const std::vector<EnemyData>& enemies = records.enemiesData.enemyDataList;
  // A save made while the floor's card shows comes before the floor's first turn, so its monsters
  // are those laid out, one to a room cell and at most a floor's slots, far fewer than the room's
  // cells; the floor start then finds the player one of those left.
  const bool playerFits = !player.newFloor || RoomCells(floor.mapData) > std::ssize(enemies);
  return playerFits && HasRoomForAll(enemies, player);
}

}  // namespace kelvantor
