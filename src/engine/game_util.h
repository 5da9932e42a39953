#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/enemy_data.h"
#include "data/records/item_data.h"
#include "data/records/memoir_data.h"
#include "engine/cell.h"
#include "platform/random.h"

namespace kelvantor {

class Enemy;
class MovingObject;
class Player;
class Text;
class Widget;
struct DungeonData;

// Which statuses took hold.
using BadStatusFlags = EnumArray<BADSTATUS, bool>;

// One side of a blow. `bonus` and `power` are percentages.
struct DamageSide {
  AttrArray values;
  AttrArray bonus;
  int power = 0;
};

// The rules that the player, the monsters and the hub share. The bodies are in rules/.
class GameUtil {
 public:
  static constexpr int NO_LIMIT = -1;

  // Who stands where, and who may step where: geometry.cpp. Only the living count as standing on a
  // cell, but a dead monster blocks steps for as long as it is listed.
  static bool IsAround(Cell a, Cell b, int around);
  static bool IsAround(const MovingObject& a, const MovingObject& b, int around);
  static int CountCharacter(Cell cell);
  // Whether no one, or more than one, stands on a cell. Each stops at its answer, so that a crowd
  // on the cell costs no more than that.
  static bool IsVacant(Cell cell);
  static bool IsShared(Cell cell);
  static Enemy* GetEnemy(Cell cell);
  static std::vector<Enemy*> GetAroundEnemies(const MovingObject& center, int around);
  static bool CanPassThrough(const MovingObject& mo, Cell step);
  static bool CanPassThroughWoP(const MovingObject& mo, Cell step);  // ignores the player
  static bool CanPassThroughWoC(const MovingObject& mo, Cell step);  // ignores all characters
  static bool HasRoomFor(const MovingObject& mo, Cell cell);         // were it put down there
  static bool MayStandOn(const MovingObject& mo, Cell cell);         // as far as the ground goes
  static bool IsOutOfMap(Cell cell);
  static bool IsInWall(Cell cell);
  static bool IsInRoom(Cell cell);
  static bool IsInPath(Cell cell);
  static int GetRoomNum(Cell cell);
  static int GetRoomNumWithAround(Cell cell);
  static bool IsInRoomExit(Cell cell);    // a path that touches a room
  static bool IsInPathCorner(Cell cell);  // a path that turns
  static bool IsSameRoom(const MovingObject& a, const MovingObject& b);

  // Random cells, warps and shoves: warps.cpp.
  static std::optional<Cell> RandomPositionInAnyRoom(int retryLimit);
  static std::optional<Cell> RandomCharacterPositionInAnyRoom(int retryLimit);
  static std::vector<Cell> GetRoomPositions(int roomNum);
  static int GetRoomSize(int roomNum) { return static_cast<int>(GetRoomPositions(roomNum).size()); }
  static std::optional<Cell> RandomPositionInRoom(int roomNum);
  static std::optional<Cell> RandomCharacterPositionInRoom(int roomNum, int retryLimit);
  static void Warp(MovingObject& mo, bool inDisplayOK);
  static void WarpTo(MovingObject& mo, Cell cell);
  static void ForceMoveTo(MovingObject& mo, Cell cell);
  static int GetMoveThroughNum(const MovingObject& mo, int rejectNum, Cell step);

  // Damage, never below 1: damage.cpp.
  static int CalcDamage(const DamageSide& offense, const DamageSide& deffense);
  static int CalcDamage(Player& player, const Enemy& enemy, const AttrArray& offense,
                        bool swordEnable = true);
  static int CalcDamage(const Enemy& enemy, const Player& player, const AttrArray& offense);
  static int CalcDamage(const Enemy& attacker, const Enemy& target, const AttrArray& offense);

  // Bad statuses: bad_status.cpp.
  static BadStatusFlags ChangeStatus(CharacterData& target, const BadStatusArray& changeStatus,
                                     const BadStatusArray& addTurn);
  static BadStatusFlags ChangeStatus(Player& player, const BadStatusArray& changeStatus,
                                     bool shieldEnable);
  static BadStatusFlags ChangeStatus(Enemy& enemy, const BadStatusArray& changeStatus);
  static BadStatusFlags RandomStatus(Player& player, int value, bool shieldEnable);
  static BadStatusFlags RandomStatus(Enemy& enemy, int value);
  // The player's skill of the same name.
  static Skill SkillOf(BADSTATUS status) { return Offset(Skill::Poison, Index(status)); }

  // Texts: item_text.cpp, memoir_text.cpp, monster_text.cpp.
  static std::string GetItemDetailText(const ItemData& itemData, const MemoirData& memoir,
                                       const StatusArray& equipStatus, bool dungeon);
  static std::string GetItemDetailText(const ItemSetting& itemSetting, const MemoirData& memoir,
                                       const StatusArray& equipStatus);
  static bool CanEquip(const ItemSetting& itemSetting, const StatusArray& equipStatus);
  static std::string GetMemoirsDetail(const MemoirData& memoirData, bool ringOn);
  static std::string_view GetEnemyMoveSpeed(const EnemyData& enemyData);
  static std::string_view GetEnemyPersonality(const EnemyData& enemyData);
  // Each bad status with its number, leaving out the zeros.
  static std::string ListStatuses(const BadStatusArray& numbers, std::string_view whenNone);
  // The lines that the dictionary and the dungeon share. In battle they add what is left of the HP
  // and of each resistance.
  static std::string DescribeMonster(const EnemyData& monster, bool inBattle,
                                     std::string_view newLine);
  static std::string GetArraivalDungeonEnemies(int floor, const DungeonData& dungeonData);
  // A line for each ritual that changes the dungeon, with `colon` between label and amount.
  static std::vector<std::string> RitualEffects(const DungeonData& dungeon, std::string_view colon);

  // The medal queue: medals.cpp.
  static bool HaveMedal(Medal medal);
  static void AddMedal(Medal medal);
  static void GetMedals(Widget& dialog, Text& message);
  static void WinMemoir(const MemoirData& memoir);  // out of a grave, with its medals
  static bool UniqueAlreadyGet(int uniqueId);

  // The on-screen buttons: buttons.cpp.
  static bool GetButtonDownAndClear(std::string_view button);
  static bool ControllAreaButtonDown();

  // Chances, numbers and lists: numbers.cpp. Min and Max count a zero among the numbers.
  static int GetNum(std::span<const int> per);  // an index, drawn by these weights
  static int Min(std::span<const int> nums);
  static int Max(std::span<const int> nums);
  static int GetNotZeroNum(std::span<const int> nums);  // the first such index, or 0
  static std::vector<int> ListPower(std::span<const int> list, int power);  // `power` percent
  static void SetTrueAll(auto& flags) { std::ranges::fill(flags, true); }
  static bool TrueOrFalse(int truePer) { return Random::Chance(truePer); }
  static int Total(const auto& nums) { return std::accumulate(nums.begin(), nums.end(), 0); }
  // Of counts that play raises without a bound, each of which may fill an int.
  static std::int64_t Tally(const auto& counts) {
    return std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
  }
  static int CountTrue(const auto& flags) { return CountNotZero(flags); }
  static int CountNotZero(const auto& nums) {
    return static_cast<int>(std::ranges::count_if(nums, [](int num) { return num != 0; }));
  }
  static bool ItemValid(const ItemData& itemData) { return itemData.type != ITEM_TYPE::None; }
  static bool ItemInList(ITEM_TYPE type, int id, const std::vector<ItemData>& itemList) {
    return std::ranges::any_of(
        itemList, [=](const ItemData& item) { return item.type == type && item.id == id; });
  }
  static bool ItemInList(const ItemData& targetItem, const std::vector<ItemData>& itemList) {
    return ItemInList(targetItem.type, targetItem.id, itemList);
  }
};

// Wraps a text in a colour tag: Colored("red", name).
std::string Colored(std::string_view color, std::string_view text);

}  // namespace kelvantor
