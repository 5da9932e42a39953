// The launch sequence and the main menu.

#include "hub/title.h"

#include "engine/game_manager.h"
#include "engine/game_util.h"
#include "platform/application.h"
#include "platform/strings.h"
#include "platform/ui/text.h"

namespace kelvantor {
namespace {

constexpr float LAUNCH_DELAY = 0.2F;  // seconds

}  // namespace

void Title::onCreate() {
  if (Game().launchShown) return;
  Game().launchShown = true;
  StartRoutine(ShowLaunchScreen());
}

void Title::onStart() { versionText->SetText(Cat("ver.", Setting::VERSION)); }

Routine Title::ShowLaunchScreen() {
  loading->SetActive(true);
  co_await Seconds(LAUNCH_DELAY);
  DisplayMain();
  if (!Game().dataCheck) {
    RefuseDamagedProgress();
  } else if (!GameUtil::HaveMedal(Medal::Start)) {
    DisplayStoryDetail(0);
  } else if (IsBonusDue()) {
    DisplayStoryDetail(BONUS_CHAPTER);
  } else {
    Sound().ChangeBGM(BGM::Title);
    if (!GetMedals()) ShowUpdateMessage();
  }
  loading->SetActive(false);
}

// The file is left as it is, so that the player may put a backup in its place, or keep it aside
// and start afresh. Both buttons of the dialog end the game; the game manager has told the standard
// error stream already, and marked the game's end a failure however it comes.
void Title::RefuseDamagedProgress() {
  const std::string save = App().devices.SaveFile().Location();
  Refuse(Cat("不正なデータが検出されました\r\nゲームを起動できません\r\n\r\n",
             save.empty() ? "" : Cat(save, "\r\n"),
             "ファイルには手を加えていません。\r\n"
             "バックアップがあれば戻してください。\r\n"
             "別の場所へ移すか名前を変えると、\r\n"
             "新しいセーブデータで始められます。"));
}

void Title::DisplayMain() {
  App().timeScale = 0;
  Show(hub.titleMain);
  hub.titleConfrim->SetActive(false);
  hub.UpdateBloodStones();
  hub.UpdateContinueButton();
}

void Title::Show(Widget* screen) {
  for (Widget* other : screens) other->SetActive(other == screen);
}

void Title::ShowUpdateMessage() {
  std::string& version = Game().systemData.version;
  if (version == Setting::VERSION) return;
  Attention(Cat("ver.", Setting::VERSION,
                " に更新されました。\r\n更新内容は情報メニュー内の更新情報を確認してください。"),
            SE::Found);
  version = Setting::VERSION;
  SaveProgress();
}

void Title::SaveProgress() {
  Game().saveUtil.SaveSystemData();
  Game().saveUtil.SaveToPhysicalMemory();
}

void Title::QuitGame() { App().Quit(); }

void Title::ErrorQuit() {
  App().MarkFailure();
  App().QuitNow();
}

}  // namespace kelvantor
