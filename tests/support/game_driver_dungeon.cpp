/*
 * Puts a hand-made floor into the running game and plays it through the game's own buttons.
 * StartFloor writes dungeon, floor, monsters and player into the records, reloads the scene and
 * waits for the player's turn. After that, Press and Use act and then call Settle, which steps the
 * game until IsSettled finds it waiting for input. BeginToUse leaves out that last wait, so its
 * caller decides how far the use gets.
 */
#include <algorithm>
#include <stdexcept>

#include "enemies/enemy.h"
#include "player/player.h"
#include "support/game_driver.h"

namespace kelvantor {
namespace {

template <class Row>
std::vector<ItemData> AbilitiesOf(const std::vector<Row>& rows) {
  return std::vector<ItemData>(rows.begin(), rows.end());
}

PlayerData MakeHero(const FloorSetup& setup) {
  // A throwaway SystemData carries the memoir and the items, so the game's own progress stays as
  // it was.
  SystemData system;
  MemoirData memoir(MemoirData::NAMELESS);
  memoir.status = setup.status.value_or(memoir.status);
  memoir.skillList = AbilitiesOf(setup.skills);
  memoir.artsList = AbilitiesOf(setup.arts);
  memoir.magicList = AbilitiesOf(setup.magic);
  system.memoirs = {memoir};
  system.selectedMemoirUid = memoir.uid;
  system.itemBox = setup.items;

  // Needs the dungeon that StartFloor has already put into the records.
  PlayerData hero(system, Game().dungeonData);
  for (ItemData& item : hero.itemList) {
    // An item's uid is taken as its place in `setup.items`, so the hero's list may be in another
    // order.
    const ItemData& asked = setup.items.at(item.uid);
    item.equip = asked.equip;
    // A count of 0 keeps the one the hero's item already has.
    if (asked.num > 0) item.num = asked.num;
  }
  hero.newFloor = false;
  hero.x = setup.player.x;
  hero.y = setup.player.y;
  hero.directionX = setup.facing.x;
  hero.directionY = setup.facing.y;
  return hero;
}

EnemyData MakeMonster(const MonsterSetup& setup) {
  EnemyData monster(setup.kind, setup.elite);
  monster.x = setup.cell.x;
  monster.y = setup.cell.y;
  if (setup.hp > 0) monster.hp = monster.maxHp = setup.hp;
  // Runs last, so it can override the cell and the hit points.
  if (setup.edit) setup.edit(monster);
  return monster;
}

}  // namespace

// The floor is put into the records and resumed from there, as a suspended one would be.
void GameDriver::StartFloor(const FloorSetup& setup) {
  if (!app) LaunchToMenu();
  GameManager& game = Game();
  game.dungeonData = setup.grave ? *setup.grave : DungeonData(setup.dungeon, game.systemData);
  game.floorData = {};
  game.boardScript.PlanNewFloor();
  // Set after the reset above, which would wipe both numbers.
  game.floorData.floor = setup.floor;
  game.floorData.turn = setup.turn;
  game.enemiesData = {};
  for (const MonsterSetup& monster : setup.monsters) {
    game.enemiesData.enemyDataList.push_back(MakeMonster(monster));
  }
  game.saveUtil.SavePlayerData(MakeHero(setup));

  game.displayTitle = false;
  app->timeScale = 1;
  app->ReloadScene();
  Step();
  // A copy of the pointers, so that Foe keeps its numbering when the game's own list changes.
  foes = game.enemies;
  if (setup.edit) setup.edit(Hero());
  RunUntil([&] { return !game.DoingSetup() && !game.player->isWait; });
  // Drops the lines and sounds of the start, so Logged and Heard tell of what the test does.
  Forget();
}

void GameDriver::Press(std::string_view button) {
  app->buttons.Press(button);
  Step();
  Settle();
}

void GameDriver::Use(ITEM_TYPE type, int id) {
  BeginToUse(type, id);
  Settle();
}

void GameDriver::BeginToUse(ITEM_TYPE type, int id) {
  std::vector<ItemData> list = type == ITEM_TYPE::Arts    ? Hero().artsList
                               : type == ITEM_TYPE::Magic ? Hero().magicList
                                                          : Hero().itemList;
  const auto found = std::ranges::find_if(
      list, [=](const ItemData& item) { return item.type == type && item.id == id; });
  if (found == list.end()) throw std::runtime_error("the player has no such thing to use");

  // What can be used heads the item list, so a place in it is the same in the dropdown.
  Press(type == ITEM_TYPE::Arts ? "Arts" : type == ITEM_TYPE::Magic ? "Magic" : "Item");
  // The distance from the list's head is the option to choose: the third entry is option 2.
  Choose("UseDropdown", static_cast<int>(found - list.begin()));
  app->buttons.Press("DropdownOK");
  Step();
}

void GameDriver::Settle() {
  RunUntil([this] { return IsSettled(); }, 120);
}

bool GameDriver::IsSettled() const {
  const GameManager& game = Game();
  const Player& player = *game.player;
  // The title and the result screen count as settled whatever the flags below say.
  if (game.displayTitle || player.isResultDisplay) return true;
  const bool busy = game.reloadPending || game.DoingSetup() || !game.playersTurn ||
                    player.errorHappen || player.isWait || player.isItemUsing ||
                    player.IsSliding() || player.adjustPosition != Vec2{};
  if (busy) return false;
  if (player.IsMessageViewCovered() || player.isGameOver) return true;
  // With no monsters left or no hit points, the wait goes on until a window opens or the game is
  // over.
  return player.myTurn && player.playerData.hp > 0 && !game.enemies.empty();
}

void GameDriver::CloseAndContinue() {
  if (!CloseWindow()) throw std::runtime_error("the game stayed open:\n" + VisibleText());
  LaunchAndContinue();
}

void GameDriver::LaunchAndContinue() {
  Launch();
  Tap("Continue");
  Settle();
  // Settle is also content with the title, so a run that was not taken up is noticed here.
  if (Game().displayTitle) throw std::runtime_error("cannot continue:\n" + VisibleText());
}

PlayerData& GameDriver::Hero() { return Game().player->playerData; }

Cell GameDriver::HeroCell() const { return Game().player->toXY; }

Cell GameDriver::HeroFacing() const { return Game().player->direction; }

Enemy& GameDriver::Foe(int index) { return *foes.at(index); }

bool GameDriver::Logged(std::string_view text) {
  std::string log = Game().JoinedMessages();
  // Lines are joined before the search, so `text` itself must hold no newline.
  std::erase(log, '\n');
  return log.find(text) != std::string::npos;
}

bool GameDriver::Heard(SE se) const { return std::ranges::count(devices.sounds, ClipOf(se)) > 0; }

void GameDriver::Forget() {
  Hero().messages.clear();
  devices.sounds.clear();
}

}  // namespace kelvantor
