/*
 * Groups the widget pointers that the player's panels work through, one struct to a panel. The
 * structs hold plain pointers, null until filled in, and do not own what they point to.
 */
#pragma once

namespace kelvantor {

// Declarations are enough while only pointers are kept. Code that calls a widget's members has to
// include that widget's header.
class Dropdown;
class ScrollView;
class Slider;
class Text;
class Toggle;
class Widget;

// The widgets that the player object drives, panel by panel. The scene fills them in.

struct StatusLineWidgets {
  Text* floorText = nullptr;
  Text* lpText = nullptr;
  Text* hpText = nullptr;
  Text* mpText = nullptr;
  Text* statusText = nullptr;
  Slider* hpBar = nullptr;
  Slider* mpBar = nullptr;
};

struct ConfirmWidgets {
  Widget* confirmArea = nullptr;
  Text* confirmText = nullptr;
  Text* confirmYesText = nullptr;
  Text* confirmNoText = nullptr;
};

struct ExchangeWidgets {
  // Its active state also tells ReadInput that this panel is open and takes the input. The same
  // goes for dropdownArea and menuArea.
  Widget* exchangeArea = nullptr;
  Dropdown* rightHand = nullptr;
  Dropdown* leftHand = nullptr;
  Text* exchangeDetailRHText = nullptr;
  Text* exchangeDetailLHText = nullptr;
};

struct UseWidgets {
  Widget* dropdownArea = nullptr;
  Dropdown* dropdown = nullptr;
  Text* dropdownOKText = nullptr;
  Text* dropdownDetailText = nullptr;
};

struct EnemyDataWidgets {
  Widget* enemyDataArea = nullptr;
  Text* enemyDataNameText = nullptr;
  Text* enemyDataDescText = nullptr;
};

struct MenuWidgets {
  Widget* menuArea = nullptr;
  Widget* minimapFrame = nullptr;  // where the minimap is drawn while the menu is open
  // ShowPage keeps one of the three pages active: statusDetailView, logView or configView.
  ScrollView* statusDetailView = nullptr;
  Text* statusDetailText = nullptr;
  ScrollView* logView = nullptr;
  Text* logText = nullptr;
  Widget* configView = nullptr;
};

struct ConfigWidgets {
  // Toggles are read back when the settings are submitted, the sliders below while the config page
  // is shown.
  Toggle* minimapConfig = nullptr;
  Toggle* turnAroundConfig = nullptr;
  Toggle* skillMessageConfig = nullptr;
  Toggle* cameraResetConfig = nullptr;
  Slider* bgmSlider = nullptr;
  Slider* seSlider = nullptr;
  Text* bmgVolumeText = nullptr;
  Text* seVolumeText = nullptr;
};

}  // namespace kelvantor
