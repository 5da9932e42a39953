#include "scenes/game.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_manager.h"
#include "engine/loader.h"
#include "engine/sound_manager.h"
#include "hub/title.h"
#include "platform/application.h"
#include "player/player.h"
#include "scenes/board_objects.h"
#include "scenes/dungeon_ui/dungeon_ui.h"
#include "scenes/hub_ui/hub_ui.h"
#include "scenes/theme.h"

namespace kelvantor {
namespace {

void BuildBootScene() {
  auto& screen = App().canvas.Content().Add<Panel>({}, theme::COVER);
  Widget& middle = screen.Add({.height = 260});
  middle.Add<Image>({.top = 0, .width = 460, .height = 130}, "hub/logo");
  auto& slider =
      middle.Add<Slider>({.top = 180, .width = 340, .height = 12}, theme::Bar(theme::BLOOD));
  slider.name = "LoadingSlider";
  middle.Add<Text>({.top = 204, .height = 32},
                   theme::Label(theme::SMALL_SIZE, Align::Center, theme::ASH), "読み込み中");
  App().scene.Create<NowLoading>(screen, slider);
}

// The board and the hub share this scene: the hub's panels simply cover the dungeon.
void BuildMainScene() {
  App().scene.Create<Loader>(MakeBoardTemplates());
  Player& player = BuildBoardObjects();
  auto& title = App().scene.Create<Title>();
  title.name = "Title";

  Widget& screen = App().canvas.Content();
  BuildEnemyOverlays(screen);
  BuildDungeonUi(screen.Add(), player);
  BuildHubUi(screen.Add(), title);
  player.hub = title.hub;
}

std::vector<std::string> MainSceneAssets() {
  std::vector<std::string> assets = BoardAssets();
  for (const SE se : Values<SE>()) assets.push_back(ClipOf(se));
  for (const BGM bgm : Values<BGM>()) assets.push_back(ClipOf(bgm));
  std::erase(assets, "");
  return assets;
}

constexpr const char* SAVE_FAILED =
    "セーブに失敗しました\n空き容量と書き込み権限を確認してください\n（次のセーブで再試行します）";
constexpr const char* QUIT_TURNED_DOWN =
    "セーブに失敗したため、終了しませんでした\nゲームはセーブされていません\n"
    "空き容量と書き込み権限を確認してください\n（もう一度終了すると、失敗しても終了します）";
constexpr const char* SAVE_FAILED_AFTER_QUIT_TURNED_DOWN =
    "セーブに失敗しました\n空き容量と書き込み権限を確認してください\n"
    "（次のセーブで再試行します）\n（終了すると、失敗しても終了します）";
constexpr const char* SAVE_REPLACED =
    "セーブファイルが置き換えられました\nゲームはセーブされていません\n"
    "代わりに置かれたファイルを移してください\n（次のセーブで作り直します）";
constexpr const char* QUIT_TURNED_DOWN_REPLACED =
    "セーブに失敗したため、終了しませんでした\nセーブファイルが置き換えられています\n"
    "代わりに置かれたファイルを移してください\n（もう一度終了すると、失敗しても終了します）";
constexpr const char* SAVE_REPLACED_AFTER_QUIT_TURNED_DOWN =
    "セーブファイルが置き換えられました\n代わりに置かれたファイルを移してください\n"
    "（次のセーブで作り直します）\n（終了すると、失敗しても終了します）";

// A caption for each failure: another file in the save's place asks something else of the player
// than a full disk does.
struct Captions {
  const char* failed;
  const char* replaced;
};

constexpr Captions SAVE_FAILURE = {SAVE_FAILED, SAVE_REPLACED};
constexpr Captions QUIT_FAILURE = {QUIT_TURNED_DOWN, QUIT_TURNED_DOWN_REPLACED};
constexpr Captions SAVE_FAILURE_AFTER_QUIT_TURNED_DOWN = {SAVE_FAILED_AFTER_QUIT_TURNED_DOWN,
                                                          SAVE_REPLACED_AFTER_QUIT_TURNED_DOWN};

// Shows the warning with the caption for the last failure, as tall as the caption's lines.
void Warn(Button& warning, const Preferences& preferences, Captions captions) {
  constexpr float LINE = 32;
  constexpr float PADDING = 16;
  const std::string_view caption =
      preferences.SaveWasReplaced() ? captions.replaced : captions.failed;
  const auto lines = static_cast<float>(std::ranges::count(caption, '\n') + 1);
  warning.place.height = LINE * lines + PADDING;
  warning.label.SetText(caption);
  warning.SetActive(true);
}

// Lies over every scene, and stays until it is tapped away or a save holds again. After a
// turned-down leaving, and until the player plays on or a save holds, every failure says that
// leaving no longer waits for the save; once the player plays on, the warning no longer says so.
void WarnOfFailedSaves(Application& app) {
  ButtonStyle style = theme::PRIMARY_BUTTON;
  style.label = theme::Label(theme::BODY_SIZE);
  Button& warning = theme::AddButton(
      app.canvas.Overlay(),
      {.left = theme::MARGIN, .top = theme::MARGIN, .right = theme::MARGIN, .height = 112},
      {.name = "SaveWarning", .caption = SAVE_FAILED, .style = style});
  warning.SetActive(false);
  warning.onClick = [&warning] { warning.SetActive(false); };
  app.quitWarning = &warning;
  app.preferences.onFlushFailed = [&app, &warning](std::string_view) {
    Warn(warning, app.preferences,
         app.LeavingWaitsForTheSave() ? SAVE_FAILURE : SAVE_FAILURE_AFTER_QUIT_TURNED_DOWN);
  };
  app.onQuitTurnedDown = [&app, &warning] { Warn(warning, app.preferences, QUIT_FAILURE); };
  app.onQuitWaitsAgain = [&app, &warning] {
    if (warning.IsActive()) Warn(warning, app.preferences, SAVE_FAILURE);
  };
  app.preferences.onFlushed = [&warning] { warning.SetActive(false); };
}

}  // namespace

void StartGame(Application& app) {
  app.AddScene("Boot", {.build = BuildBootScene});
  app.AddScene("Main", {.build = BuildMainScene, .assets = MainSceneAssets()});
  GameManager::CallbackInitialization();
  WarnOfFailedSaves(app);
  app.LoadScene("Boot");
}

}  // namespace kelvantor
