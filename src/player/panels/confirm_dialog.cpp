/*
 * Shows the yes-or-no dialog for a cleared floor or a fallen player, and acts on the answer.
 * DisplayConfirm stores the mode and fills in the text and captions for it. HandleConfirm later
 * reads the buttons and uses the stored mode to decide what the answer means.
 */
#include <string>

#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "platform/strings.h"
#include "platform/ui/text.h"
#include "player/player.h"

namespace kelvantor {
namespace {

struct Captions {
  std::string_view yes;
  std::string_view no;
};

// Indexed by CONFIRM, so the rows must keep its order. A new mode needs a row here, a text in
// GetConfirmText and a case in HandleConfirm.
constexpr EnumArray<CONFIRM, Captions> CAPTIONS{{{
    {"次の階層へ", "中断する"},
    {"リザルト画面へ", "中断する"},
    {"復帰する", "そのまま倒れる"},
    {"使用する", "使用しない"},
    {"リザルト画面へ", "再挑戦する"},
}}};

std::string FloorClearReport() {
  const FloorData& floor = Game().floorData;
  const int rank = Player::GetFloorRank();
  // Worked out for display and not yet given. AddRelicsAndOfferings works it out again after the
  // answer, so the floor's turn count must not change in between, or the player gets something
  // other than what was listed.
  const Spoils spoils = Player::FloorSpoils();

  std::string text = Cat("＜第", floor.floor, "層クリア＞\n");
  Append(text, "ランク　：", Setting::FLOOR_RANK_TEXT.at(rank), '\n');
  Append(text, "ターン数：", floor.turn, "ターン\n");
  Append(text, "ボーナス：", Setting::FLOOR_RANK_BONUS.at(Game().dungeonData.rank).at(rank));
  if (spoils.HasOfferings()) Append(text, "、供物", GameUtil::Total(spoils.offerings), "個");
  return Cat(text, "\n\n", spoils.Listing());
}

std::string RevivalOffer(const PlayerData& data) {
  const std::string_view ring = Setting::ringSettings[Ring::Revival].name;
  return Cat(ring, "を", data.CountRing(Ring::Revival), "個所持しています\n",
             "御守を使用しますか？\n\n", "「使用する」を選択すると", ring,
             "を1つ失って、ＨＰが1、状態異常と耐性が全回復した状態でその場に復帰できます\n\n",
             "「使用しない」を選択すると通常の復帰ウインドウが表示されます\n");
}

constexpr std::string_view RESTART_OFFER =
    "「復帰する」を選択すると同じ階層から再スタートします\n\n"
    "「そのまま倒れる」を選択するとリザルト画面に移動します\n";

constexpr std::string_view RETRY_OFFER =
    "「再挑戦する」を選択するとリザルト画面を省略して同じダンジョンに再挑戦できます\n\n"
    "※工房でアイテム等を変更している場合は変更が反映された状態でスタートします\n";

}  // namespace

void Player::DisplayConfirm(CONFIRM mode) {
  confirmMode = mode;
  confirm.confirmText->SetText(GetConfirmText(mode));
  confirm.confirmYesText->SetText(CAPTIONS[mode].yes);
  confirm.confirmNoText->SetText(CAPTIONS[mode].no);
  confirm.confirmArea->SetActive(true);
}

std::string Player::GetConfirmText(CONFIRM mode) const {
  if (mode == CONFIRM::NextFloor || mode == CONFIRM::LastFloor) return FloorClearReport();

  const std::string fall = Cat(playerData.name, "は", Game().dungeonData.name, "、第",
                               Game().floorData.floor, "層で倒れた\n\n");
  if (mode == CONFIRM::Revival) return fall + RevivalOffer(playerData);
  // Revival and the cleared floors have returned by now, which leaves GameOver as the mode that
  // gets the retry text.
  return Cat(fall, mode == CONFIRM::Restart ? RESTART_OFFER : RETRY_OFFER);
}

void Player::HandleConfirm() {
  // Both buttons are read before either is acted on. If both were pressed, yes wins.
  const bool yes = GameUtil::GetButtonDownAndClear("Yes");
  const bool no = GameUtil::GetButtonDownAndClear("No");
  Game().HideMessageView();
  if (!yes && !no) return;

  // Yes does not mean going on in every mode: for GameOver it leads to the results, and no starts
  // the retry.
  switch (confirmMode) {
    case CONFIRM::NextFloor: return yes ? GoToNextFloor() : Suspend();
    case CONFIRM::LastFloor:
      if (!yes) return Suspend();
      // Added on yes alone. Suspending on the last floor adds nothing here.
      AddRelicsAndOfferings();
      return DisplayGameover(true);
    case CONFIRM::Restart: return yes ? RestartFloor() : DisplayGameover(false);
    case CONFIRM::Revival: return AnswerRevival(yes);
    case CONFIRM::GameOver: return yes ? DisplayGameover(false) : Retry();
  }
}

}  // namespace kelvantor
