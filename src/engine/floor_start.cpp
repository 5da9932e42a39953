// A floor starts in three stages: the card and the board at once, the player two seconds later,
// and the first turn a second after that.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "enemies/enemy.h"
#include "enemies/surroundings.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "engine/sound_manager.h"
#include "platform/application.h"
#include "platform/date_time.h"
#include "platform/random.h"
#include "platform/strings.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "player/player.h"

namespace kelvantor {
namespace {

constexpr float CARD_FONT_SIZE = 48;
constexpr float REGISTRATION_POLL = 0.1F;
constexpr int MOST_REGISTRATION_POLLS = 300;
constexpr int OPENING_SNEAK_TURNS = 10;
constexpr int MOST_START_CELL_DRAWS = 100'000;

void Refill(PlayerData& hero) {
  hero.hp = hero.maxHp;
  hero.mp = hero.maxMp;
  hero.resist = hero.maxResist;
  for (TmpStatus& slot : hero.badstatus) slot.turn = 0;
  hero.sneak = hero.IsSkillValid(Skill::Sneak) ? OPENING_SNEAK_TURNS : 0;
  hero.stop = hero.step = hero.peace = hero.potion = hero.useResist = 0;
  hero.fallPaid = false;
}

// A hand that already holds something, after a restart of the floor, keeps it.
void FillEmptyHand(PlayerData& hero, ITEM_TYPE type) {
  const auto isWorn = [type](const ItemData& item) { return item.type == type && item.equip; };
  if (std::ranges::any_of(hero.itemList, isWorn)) return;
  const StatusArray status = hero.RingedEquipStatus();
  const auto first = std::ranges::find_if(hero.itemList, [&](const ItemData& item) {
    return item.type == type && item.CanEquip(status);
  });
  if (first != hero.itemList.end()) first->equip = true;
}

void PlaceOnFreeCell(Player& player) {
  for (int draws = 0; draws < MOST_START_CELL_DRAWS; ++draws) {
    player.SnapTo(GameUtil::RandomPositionInAnyRoom(GameUtil::NO_LIMIT).value());
    if (!GameUtil::IsShared(player.toXY)) return;
  }
}

// A save may be made at any moment: while an art has a thrown monster in a wall, or the player
// dashing across a monster's cell. Those who share a cell move off it at their own turn start, as
// they would had the floor gone on. But no turn start takes anyone out of a wall, where the art
// would have put the thrown monster down beside it and one that never steps would stay for good;
// so on a floor that is taken up again whoever stands in a wall that they may not stand in comes
// out first, the player and then the monsters in list order, by a step aside or else a warp.
void StandEveryoneClear(Player& player) {
  if (!GameUtil::MayStandOn(player, player.toXY)) {
    const std::vector<Cell> steps = FreeStepsFrom(player.toXY);
    if (steps.empty()) {
      player.Warp();
    } else {
      GameUtil::ForceMoveTo(player, player.toXY + Random::Pick(steps));
    }
  }
  for (Enemy* enemy : Game().enemies) enemy->StandClear();
}

}  // namespace

void GameManager::InitGame() {
  Random::Seed(std::stoi(DateTime::Now().Format("HHmmssfff")));
  // Nothing of the last scene may be touched from here on.
  StopAllRoutines();
  player = nullptr;
  enemies.clear();
  attakingEnemy = nullptr;
  enemiesMoving = false;
  playersTurn = true;
  reloadPending = false;
  doingSetup = true;

  ShowFloorCard();
  messageView = &App().canvas.Find<ScrollView>("MessageView");
  messageImage = &App().canvas.Find<Panel>("MessageImage");
  messageText = &App().canvas.Find<Text>("MessageViewContent");
  HideMessageView();

  boardScript.SetupScene();
  Sound().ChangeBGM();
  Invoke([this] { HideLevelImage(); }, floorStartDelay);
}

Routine GameManager::DelayMethod(int delayFrameCount, std::function<void()> action) {
  for (int frame = 0; frame < delayFrameCount; ++frame) co_await NextFrame();
  action();
}

float GameManager::gameAreaBottom() const {
  return levelImage->place.Within(App().canvas.Bounds()).Bottom();
}

float GameManager::messageViewTop() const { return messageImage->Bounds().y; }

void GameManager::ShowFloorCard() {
  levelImage = &App().canvas.Find<Panel>("LevelImage");
  levelImage->style.fill = BLACK;
  levelText = &App().canvas.Find<Text>("LevelText");
  levelText->SetText(Cat("\r\n", dungeonData.name, "\r\n\r\n第", floorData.floor, "層"));
  levelText->SetFontSize(CARD_FONT_SIZE);
  levelText->SetAlignment(Align::Center, Align::Center);
  levelImage->SetActive(true);
}

void GameManager::HideLevelImage() {
  PlayerData& hero = player->playerData;
  if (hero.newFloor) {
    Refill(hero);
    if (floorData.floor == 1) {
      FillEmptyHand(hero, ITEM_TYPE::Sword);
      FillEmptyHand(hero, ITEM_TYPE::Shield);
    }
    PlaceOnFreeCell(*player);
  }
  player->spriteRenderer.color = WHITE;
  HideMessageView();
  StartRoutine(FloorStart());
}

Routine GameManager::FloorStart() {
  const bool newFloor = std::exchange(player->playerData.newFloor, false);
  for (int polls = 0; polls < MOST_REGISTRATION_POLLS; ++polls) {
    co_await Seconds(REGISTRATION_POLL);
    if (enemyisNum == std::ssize(enemies)) break;
  }
  if (!newFloor) StandEveryoneClear(*player);
  player->playerData.StatusRebuild();
  player->UpdateEquipAnimater();
  player->UpdateStatus();
  EnemiesStop();
  UpdateEnemiesStatus();
  boardScript.UpdateFov();

  co_await Seconds(1);
  if (player->playerData.Stone()) playersTurn = false;
  if (newFloor) LogFloorHeader();
  levelImage->SetActive(false);
  doingSetup = false;
}

void GameManager::LogFloorHeader() {
  const PlayerData& hero = player->playerData;
  if (floorData.floor > 1 || hero.lp < hero.maxLp) {
    Message("　");
    Message("　");
  }
  Message(Cat("＜", dungeonData.name, " 第", floorData.floor, "層＞"));
  LogTurnNumber();

  const auto note = [&](Skill skill, bool applies) {
    if (applies && hero.IsSkillValid(skill)) MessageSkillOn(skill);
  };
  if (hero.currentShield.IsPlaceholder()) MessageShieldlessSkills();
  note(Skill::LpLow, hero.lp == 1);
  note(Skill::FastBreak, true);
  note(Skill::HpMax, true);
  note(Skill::Sneak, hero.sneak > 0);
}

}  // namespace kelvantor
