/*
 * Runs the menu with its status, log and config pages, and lends it the minimap camera while it is
 * open. OpenMenu copies the settings into the controls, and SubmitConfig copies them back and
 * saves them when the menu closes or the player exits. The volume sliders are followed all the
 * while. ShowLargeMinimap and CloseMenu work as a pair: the first keeps the small view that the
 * second puts back.
 */
#include <cmath>
#include <string>

#include "engine/game_manager.h"
#include "platform/application.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "player/player.h"

namespace kelvantor {
namespace {

// Pages are compared by address, so shown must be one of these three, or all of them are hidden.
void ShowPage(const MenuWidgets& menu, const Widget* shown) {
  for (Widget* page :
       std::initializer_list<Widget*>{menu.statusDetailView, menu.logView, menu.configView}) {
    page->SetActive(page == shown);
  }
}

// A volume of 0.35 reads 35. Rounding to the nearest keeps a float just under a whole percent from
// showing one too few.
void ShowVolumes(const ConfigWidgets& config, const ConfigData& data) {
  config.bmgVolumeText->SetText(std::to_string(std::lround(data.bgmVolume * 100)));
  config.seVolumeText->SetText(std::to_string(std::lround(data.seVolume * 100)));
}

}  // namespace

void Player::OpenMenu() {
  // Gives up any dragged view, so the camera follows the player again.
  if (Game().configData.cameraReset) {
    isCameraNoChase = false;
    isScroll = false;
  }
  Game().HideMessageView();
  DisplayStatusDetailView();
  ShowPage(menu, menu.statusDetailView);
  UpdateConfigView();
  menu.menuArea->SetActive(true);

  BoardManager& board = Game().boardScript;
  board.HideAllEnemies();
  board.UpdateMinimap(Setting::MINIMAP_MENU);
  ShowLargeMinimap();
  minimapCamera->enabled = true;
  minimapCamera->clearsBackground = true;
}

void Player::HandleMenu(const Input& input) {
  if (input.menuHide) {
    CloseMenu();
  } else if (input.statusButton) {
    // Pressing the button of the open page does not rebuild it, which would throw the scroll
    // position back to the top.
    if (!menu.statusDetailView->IsActive()) DisplayStatusDetailView();
    ShowPage(menu, menu.statusDetailView);
  } else if (input.logButton) {
    if (!menu.logView->IsActive()) {
      menu.logText->SetText(Game().JoinedMessages());
      menu.logView->ScrollToBottom();
    }
    ShowPage(menu, menu.logView);
  } else if (input.configButton) {
    ShowPage(menu, menu.configView);
  } else if (input.exitButton) {
    // This way out does not pass through CloseMenu, so the settings must be saved here.
    SubmitConfig();
    Suspend();
  }
  if (menu.configView->IsShown()) FollowVolumeSliders();
}

void Player::PlaceMinimap() {
  Game().boardScript.PlaceMinimapCamera();
  // The camera has just been placed afresh, so with the menu open the large view must be set
  // again, and the new small one kept.
  if (menu.menuArea->IsActive()) ShowLargeMinimap();
}

// Laid out first, for the menu's area starts at the status line's foot, which moves with the
// window's height.
void Player::ShowLargeMinimap() {
  App().canvas.LayOut();
  // Must be read before SetView replaces it. Called twice with no fresh placing in between, this
  // would keep the large view as the small one.
  smallMinimap = minimapCamera->View();
  minimapCamera->SetView(Game().boardScript.MinimapFilling(menu.minimapFrame->Bounds()));
}

void Player::CloseMenu() {
  // Comes first because the minimap's visibility below is read from the settings it stores.
  SubmitConfig();
  Game().boardScript.UpdateFov();
  minimapCamera->SetView(smallMinimap);
  minimapCamera->enabled = Game().configData.minimap;
  minimapCamera->clearsBackground = false;
  menu.menuArea->SetActive(false);
}

void Player::UpdateConfigView() {
  const ConfigData& data = Game().configData;
  config.minimapConfig->isOn = data.minimap;
  config.turnAroundConfig->isOn = data.turnAround;
  config.skillMessageConfig->isOn = data.skillMessage;
  config.cameraResetConfig->isOn = data.cameraReset;
  config.bgmSlider->value = data.bgmVolume;
  config.seSlider->value = data.seVolume;
  ShowVolumes(config, data);
}

// The volumes are heard at once. The toggles stay as switched, and count when the menu closes.
void Player::FollowVolumeSliders() {
  ConfigData& data = Game().configData;
  if (config.bgmSlider->value == data.bgmVolume && config.seSlider->value == data.seVolume) return;
  data.bgmVolume = config.bgmSlider->value;
  data.seVolume = config.seSlider->value;
  ShowVolumes(config, data);
  Sound().SetVolume();
}

void Player::SubmitConfig() {
  ConfigData& data = Game().configData;
  data.minimap = config.minimapConfig->isOn;
  data.turnAround = config.turnAroundConfig->isOn;
  data.skillMessage = config.skillMessageConfig->isOn;
  data.cameraReset = config.cameraResetConfig->isOn;
  // Picks up a slider moved since the last call, so that the save below includes it.
  FollowVolumeSliders();
  Game().saveUtil.SaveConfigData();
}

}  // namespace kelvantor
