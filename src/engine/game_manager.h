#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/item_ids.h"
#include "data/message_log.h"
#include "data/save/save_util.h"
#include "data/save/saved_records.h"
#include "engine/board_manager.h"
#include "engine/hub_widgets.h"
#include "engine/monster_list.h"
#include "platform/scene/scene_object.h"

namespace kelvantor {

class Enemy;
class Panel;
class Player;
class ScrollView;
class Text;

// The one object through which everything reaches the records, the characters and the turn flags.
// It outlives scene loads; its pointers into the scene are set anew after each.
class GameManager : public SceneObject, public SavedRecords, public MessageLog {
 public:
  static inline GameManager* instance = nullptr;

  // In seconds.
  static constexpr float floorStartDelay = 2;
  static constexpr float turnDelay = 0.1F;
  static constexpr float moveTime = 0.1F;
  static constexpr float dashDelay = 0.03F;
  static constexpr float dashMoveTime = 0.02F;

  explicit GameManager(BoardTemplates board);
  ~GameManager() override;

  // Start-up and saving: game_manager.cpp.
  static void CallbackInitialization();
  void onCreate() override;
  void onPause(bool paused) override;
  void onQuit() override;
  // Stores all but the rankings, with the characters where they stand. Does not flush.
  void SaveGameData(bool hashSave);

  // The start of a floor: floor_start.cpp.
  void InitGame();
  bool DoingSetup() const { return doingSetup; }
  void AddEnemyToList(Enemy& enemy) { enemies.push_back(&enemy); }
  static Routine DelayMethod(int delayFrameCount, std::function<void()> action);
  // Screen y, which grows downwards, of the board area's foot and of the message window's top.
  float gameAreaBottom() const;
  float messageViewTop() const;

  // The monsters' turn: monsters_turn.cpp.
  void onFrame() override;
  void RunTurnEndRules();  // of both sides
  void EnemiesStop();
  void EnemiesTurnEnd();
  void UpdateEnemiesStatus();

  // The log and its window: message_window.cpp.
  void Message(std::string_view newMessage) override;
  void MessageSkillOn(Skill skill);
  void MessageSkillOff(Skill skill);
  void MessageShieldlessSkills();  // those of the player's that need an empty shield hand
  void LogTurnNumber();
  std::string JoinedMessages() const;
  void ShowMessageView();
  void HideMessageView();
  bool ActiveMessageView() const;

  SaveUtil saveUtil;
  BoardManager boardScript;

  Player* player = nullptr;
  MonsterList enemies;  // in turn order; the dead stay listed until the turn drops them
  Enemy* attakingEnemy = nullptr;
  int enemyisNum = 0;  // how many the board made for this floor

  bool displayTitle = true;  // the hub is shown
  bool playersTurn = true;
  bool enemiesMoving = false;
  bool messageEnable = true;
  bool reloadPending = false;  // the run goes on with a new floor when the scene has reloaded

  TITLE_CONFIRM confirmMode = TITLE_CONFIRM::Attention;
  int storyChapter = 0;
  int storyPage = 0;
  bool launchShown = false;  // the hub's launch sequence runs once

  // The floor card, which also shows a run's result.
  Panel* levelImage = nullptr;
  Text* levelText = nullptr;

 private:
  static void OnSceneLoaded();
  void SaveOnLeaving();
  static void RefuseDamagedProgress();

  void ShowFloorCard();
  void HideLevelImage();
  Routine FloorStart();
  void LogFloorHeader();

  Routine EnemiesAction();
  void StartEnemyTurns();
  Routine MoveThoseOutOfReach();
  Routine AttackInOrder();
  Routine FinishAttack(Enemy* enemy);
  Routine TakeSecondSteps();
  Routine WaitForMoves();
  void EndTurn();
  bool TurnMayGoOn() const;

  Routine DisplayMessage();

  bool doingSetup = true;
  ScrollView* messageView = nullptr;
  Panel* messageImage = nullptr;
  Text* messageText = nullptr;
};

inline GameManager& Game() { return *GameManager::instance; }

}  // namespace kelvantor
