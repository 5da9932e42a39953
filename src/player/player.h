#pragma once

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "data/records/enemy_data.h"
#include "data/records/player_data.h"
#include "engine/hub_widgets.h"
#include "engine/moving_object.h"
#include "platform/scene/camera.h"
#include "player/abilities/knock_back.h"
#include "player/panels/panel_widgets.h"
#include "player/spoils.h"

namespace kelvantor {

class Enemy;

// What the dungeon's dialog is asking.
enum class CONFIRM { NextFloor, LastFloor, Restart, Revival, GameOver };
template <>
inline constexpr int ENUM_SIZE<CONFIRM> = 5;

// What the use panel lists.
enum class DROPDOWN { UseItem, UseArts, UseMagic };

// The player character: one to a scene, and idle while the hub shows. It owns the run's record,
// takes the player's turn, drives the dungeon's panels and steers the run from floor to floor.
class Player : public MovingObject {
 public:
  static constexpr float restartLevelDelay = 1;  // seconds

  // The frame: player.cpp.
  void onStart() override;
  void onFrame() override;
  // For whoever traps an error: the game shuts down in the next frame.
  void ReportError(const std::exception& error);
  static void Restart();  // reloads the scene, which starts the floor that the records describe
  // Switches the player off and restarts after a moment.
  void ScheduleRestart();
  void ReloadWithNewFloor();  // the same, having saved the run as about to start a floor
  bool IsMessageViewCovered() const;
  bool IsWaitingForTap() const;  // lying fallen, or showing the result

  // Facing, stepping and striking: movement.cpp.
  void SetDirection(Cell step);  // only the signs count; (0, 0) keeps the facing
  void RandomDirChange();
  void UpdateEquipAnimater();
  void BeforeTurnAction(bool sneakCancel = true);
  void AttemptMove(Cell step) override;

  // The rules of each turn's end: turn_end.cpp. False when the player has no HP left.
  bool TurnEnd();

  // HP and MP: vitals.cpp. A negative loss heals, and a negative healing hurts.
  void LoseHp(int value);
  void HealHp(int value);
  void HealMp(int value);

  // Items, arts and magic: abilities/. `itemData` is the entry of the player's own list.
  void UseItem(ItemData& itemData);
  bool UseItemAfter();  // true once the effect is complete
  void Warp();          // to a random cell out of sight
  void MagicFlying();   // warps every adjacent monster away
  // A quick strike of the art in use, which lands at once with `value` times its extra power.
  void ArtsAttack(int value);  // at the cell ahead
  void ArtsDance(int value);   // in a random direction

  // What a cleared floor earns: floor_rewards.cpp. Floor ranks run from 0, the best, to 3.
  static int GetFloorRank();
  static int GetRelicRank(int floorRank);
  static RelicCounts GetRelics(int floorRank);
  static TribeArray GetOfferings(int floorRank);
  static Spoils FloorSpoils();
  static void AddRelicsAndOfferings();

  // The end of a run and the way back to the hub: run_end.cpp, medals.cpp, course.cpp.
  // Returns the text of the result screen.
  std::string ProcessDungeonEnd(bool dungeonClear);
  static void GetMedal();
  void ToTitle();

  // Rebuilds the derived statistics and shows them: panels/status_line.cpp.
  void UpdateStatus();
  // Lays the minimap out for the board's frame, large while the menu is open: panels/menu.cpp.
  void PlaceMinimap();

  PlayerData playerData;

  // Filled in by the scene.
  StatusLineWidgets statusLine;
  ConfirmWidgets confirm;
  ExchangeWidgets exchange;
  UseWidgets use;
  EnemyDataWidgets enemyInfo;
  MenuWidgets menu;
  ConfigWidgets config;
  HubWidgets hub;
  Camera* mainCamera = nullptr;
  SceneObject* directionArrow = nullptr;
  std::string gameOverImage;

  bool myTurn = true;  // this turn's action is not spent yet
  bool errorHappen = false;
  bool isChangeDirction = false;  // the pad turns the player on the spot
  bool isCameraNoChase = false;
  bool isSwordAttack = false;  // the last hit on a monster was a weapon's
  bool isStop2 = false;        // a weapon has killed in this turn
  bool isGameOver = false;     // lying fallen
  bool isResultDisplay = false;
  CONFIRM confirmMode = CONFIRM::NextFloor;

  bool isItemUsing = false;      // an effect is still resolving
  Enemy* targetEnemy = nullptr;  // of that effect, or of the monster panel
  ItemData* useItem = nullptr;   // the list's own entry, until its effect is complete
  Cell useItemTo;                // where a bolt or an arrow is flying
  // The showings still due of a spell that repeats. Never saved, so a loaded spell starts fresh.
  int repeatsLeft = 0;
  std::optional<KnockBack> knockBack;

 private:
  // What was pressed in this frame.
  struct Input {
    Cell step;
    bool directionButton = false;
    bool attackButton = false;
    bool magicButton = false;
    bool artsButton = false;
    bool exchangeButton = false;
    bool itemButton = false;
    bool menuButton = false;
    bool statusButton = false;
    bool logButton = false;
    bool configButton = false;
    bool exitButton = false;
    bool dropdownOKButton = false;
    bool dropdownCancelButton = false;
    bool menuHide = false;  // a control button, which closes the open panel

    bool operator==(const Input&) const = default;
  };

  // player.cpp
  void RunFrame();
  bool IsHeldUp();
  void HandleResult();
  bool IsFinishingAction();
  void SettleView();
  void TakeTurn();
  void ShutDownOnError();

  // input.cpp
  Input ReadInput();
  void ReadTouches();
  void PressBoard(Vec2 point);
  void DragCamera(Vec2 point);

  // movement.cpp
  void ToggleTurnAround();
  void Step(Cell step);
  void Attack();
  Input ActConfused();

  // defeat.cpp
  void HandleDefeat();
  void Fall();
  void AnswerRevival(bool yes);
  void RestartFloor();
  void Retry();

  // course.cpp
  void GoToNextFloor();
  void Suspend();
  void DisplayGameover(bool dungeonClear);

  // panels/confirm_dialog.cpp
  void DisplayConfirm(CONFIRM mode);
  std::string GetConfirmText(CONFIRM mode) const;
  void HandleConfirm();

  // panels/exchange_panel.cpp
  void DisplayExchange();
  void HandleExchange(const Input& input);
  void SubmitExchange();
  void UpdateExchangeDetail();

  // panels/use_panel.cpp
  void OfferUse(DROPDOWN mode);
  void DisplayDropdown(DROPDOWN mode);
  void HandleDropdown(const Input& input);
  void UpdateDropdownDetail();

  // panels/enemy_panel.cpp
  void DisplayEnemyDataView(const EnemyData& enemyData);
  void DisplayEliteDataView(const EnemyData& enemyData);
  void TurnEnemyDataPage();

  // panels/menu.cpp, panels/status_page.cpp
  void OpenMenu();
  void HandleMenu(const Input& input);
  void CloseMenu();
  void ShowLargeMinimap();  // keeps the small one for when the menu closes
  void DisplayStatusDetailView();
  void UpdateConfigView();
  void FollowVolumeSliders();
  void SubmitConfig();

  Camera* minimapCamera = nullptr;
  CameraView smallMinimap;  // kept while the menu shows the large one
  bool isMoving = false;    // the step's slide has yet to be seen to end
  bool noRivaivalSelected = false;
  bool showEliteView = false;

  bool isScroll = false;  // the board is being dragged
  Vec2 lastTouchPosition;
  Vec2 lastCameraPosition;

  // The choices that the detail texts describe.
  DROPDOWN dropdownMode = DROPDOWN::UseItem;
  int lastSelectDropdown = 0;
  int lastSelectRH = 0;
  int lastSelectLH = 0;
};

}  // namespace kelvantor
