#include <algorithm>
#include <utility>

#include "data/counts.h"
#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "platform/application.h"
#include "platform/strings.h"
#include "player/player.h"

namespace kelvantor {
namespace {

constexpr float PAUSE_BETWEEN_DIALOGS = 0.4F;

// Skill::LpLoss raises the maximum HP by a step for each LP short of this.
constexpr int LP_LOSS_THRESHOLD = 5;
constexpr int LP_LOSS_STEP = 20;

bool IsBoardTapped() {
  const Pointer& pointer = App().canvas.GetPointer();
  return pointer.wentDown && !pointer.onWidget;
}

// Logs the skill's note when the player has it.
bool Triggers(const PlayerData& data, Skill skill) {
  if (!data.IsSkillValid(skill)) return false;
  Game().MessageSkillOn(skill);
  return true;
}

void RechargeItems(PlayerData& data) {
  const int byPotionSkill = Triggers(data, Skill::Potion) ? 1 : 0;
  const int byItemSkill = Triggers(data, Skill::MagicItem) ? 1 : 0;
  for (ItemData* item : data.GetUseItemAll()) {
    const int full = item->MaxUses(data.memoir.status);
    int regained = byItemSkill;
    if (item->type == ITEM_TYPE::Potion) regained += byPotionSkill;
    if (item->type == ITEM_TYPE::Wand) regained = byItemSkill > 0 ? full : DivideRounded(full, 2);
    if (regained > 0) item->num = std::min(item->num + regained, full);
  }
}

void HardenFromLpLoss(PlayerData& data) {
  if (data.lp >= LP_LOSS_THRESHOLD || !Triggers(data, Skill::LpLoss)) return;
  const int gain = (LP_LOSS_THRESHOLD - data.lp) * LP_LOSS_STEP;
  Game().Message(Cat("最大ＨＰが", gain, "増加した"));
  data.maxHp = std::min(data.maxHp + gain, Setting::MAX_HP_LIMIT);
}

}  // namespace

void Player::HandleDefeat() {
  if (!isGameOver) {
    Fall();
    return;
  }
  const bool ringDeclined = std::exchange(noRivaivalSelected, false);
  if (!GameUtil::ControllAreaButtonDown() && !IsBoardTapped() && !ringDeclined) return;

  if (playerData.lp < 1) {
    DisplayConfirm(CONFIRM::GameOver);
  } else if (ringDeclined || playerData.CountRing(Ring::Revival) < 1) {
    DisplayConfirm(CONFIRM::Restart);
  } else {
    DisplayConfirm(CONFIRM::Revival);
  }
}

void Player::Fall() {
  // A run that was closed while fallen falls again when it is continued, but pays only once.
  // A save may hold a count already spent to nothing or below; a fall never takes it further.
  if (!std::exchange(playerData.fallPaid, true) && playerData.lp > 0) --playerData.lp;
  playerData.hp = 0;
  isGameOver = true;
  isCameraNoChase = true;

  animator.enabled = false;
  spriteRenderer.picture = gameOverImage;
  PlaceAt(toXY.Point());
  UpdateStatus();
  Game().boardScript.UpdateFov();
  Game().ShowMessageView();

  // Cuts off every effect but the latest.
  for (std::size_t i = 1; i < Sound().efxSources.size(); ++i) Sound().PlaySingle(SE::Silent);
  Sound().ChangeBGM(BGM::Gameover);
}

// The ring stays in the list until it has taken effect.
void Player::AnswerRevival(bool yes) {
  if (yes) {
    const auto ring = std::ranges::find_if(
        playerData.itemList, [](const ItemData& item) { return item.Is(Ring::Revival); });
    if (ring == playerData.itemList.end()) return;
    UseItem(*ring);
  } else {
    Wait(PAUSE_BETWEEN_DIALOGS);
    noRivaivalSelected = true;
  }
  confirm.confirmArea->SetActive(false);
}

void Player::RestartFloor() {
  RechargeItems(playerData);
  HardenFromLpLoss(playerData);
  ReloadWithNewFloor();
}

void Player::Retry() {
  ProcessDungeonEnd(false);

  SystemData& system = Game().systemData;
  DungeonData& dungeon = Game().dungeonData;
  Raise(system.attackDungeon.at(dungeon.TallyIndex()));
  if (!dungeon.isRitualDungeon) {
    dungeon = DungeonData(dungeon.id, system);
  } else if (DungeonData* grave = system.FindGrave(dungeon)) {
    Raise(grave->attackNum);
    dungeon = *grave;
  } else {
    Raise(dungeon.attackNum);
  }
  ScheduleRestart();
}

}  // namespace kelvantor
