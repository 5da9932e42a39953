// The hub's one dialog: questions, notices and the hand-out of medals.

#include <utility>

#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "hub/title.h"
#include "platform/ui/text.h"
#include "player/player.h"

namespace kelvantor {
namespace {

// The dialog says that the save is damaged or that an error has stopped the game.
bool MustQuit() { return !Game().dataCheck || (Game().player && Game().player->errorHappen); }

}  // namespace

void Title::Attention(std::string_view message, SE se) {
  Sound().PlaySingle(se);
  OpenDialog(TITLE_CONFIRM::Attention, message);
}

void Title::Ask(TITLE_CONFIRM mode, std::string_view question, std::function<void()> commit) {
  OpenDialog(mode, question);
  asked = std::move(commit);
}

void Title::OpenDialog(TITLE_CONFIRM mode, std::string_view message) {
  asked = nullptr;
  Game().confirmMode = mode;
  hub.confirmMessage->SetText(message);
  hub.titleConfrim->SetActive(true);
}

void Title::ConfirmOK() { Answer(true); }

void Title::ConfirmCancel() { Answer(false); }

// Only a question tells the two buttons apart. Otherwise either one goes on to the waiting medals.
void Title::Answer(bool ok) {
  if (MustQuit()) return ErrorQuit();
  if (videoPlaying || !hub.titleConfrim->IsActive()) return;
  hub.titleConfrim->SetActive(false);

  const TITLE_CONFIRM mode = Game().confirmMode;
  const std::function<void()> commit = std::exchange(asked, nullptr);
  if (IsQuestion(mode) && ok && commit) {
    commit();
  } else if (mode == TITLE_CONFIRM::Medal) {
    TakeMedal();
  } else if (!GetMedals() && mode == TITLE_CONFIRM::BonusStone) {
    ShowUpdateMessage();
  }
}

bool Title::GetMedals() const {
  GameUtil::GetMedals(*hub.titleConfrim, *hub.confirmMessage);
  return !Game().systemData.medalList.empty();
}

void Title::AwardMedal(Medal medal) const {
  if (GameUtil::HaveMedal(medal)) return;
  GameUtil::AddMedal(medal);
  GetMedals();
}

void Title::TakeMedal() {
  SystemData& system = Game().systemData;
  if (!system.medalList.empty()) system.medalList.erase(system.medalList.begin());
  if (GameUtil::CountTrue(system.medalFound) >= ENUM_SIZE<Medal> - 1) {
    GameUtil::AddMedal(Medal::All);
  }
  if (GetMedals()) return;
  SaveProgress();
  ShowUpdateMessage();
}

}  // namespace kelvantor
