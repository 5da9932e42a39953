#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/devices.h"
#include "platform/draw_list.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/virtual_buttons.h"

namespace kelvantor {

// The game advances in fixed steps, so a slow machine plays slower but never differently.
inline constexpr int STEPS_PER_SECOND = 30;

struct SceneDefinition {
  std::function<void()> build;      // creates the scene's objects and widgets
  std::vector<std::string> assets;  // readied by a background load
};

// A scene that loads in the background and then waits to be let in.
struct SceneLoad {
  static constexpr float READY = 0.9F;

  float progress = 0;  // stops at READY
  bool allowSceneActivation = false;
};

// Everything that runs: the scene, the widgets and the store, and the order of one step.
// There is one at a time, reached through App().
class Application {
 public:
  explicit Application(Devices& devices);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Scenes. A load takes place at the end of the step.
  void AddScene(const std::string& name, SceneDefinition definition);
  void LoadScene(const std::string& name) { pendingScene = name; }
  void ReloadScene() { pendingScene = activeScene; }
  SceneLoad& LoadSceneAsync(const std::string& name);  // valid until that scene is in
  std::function<void()> onSceneLoaded;                 // between onCreate and onStart

  // Time. Zero freezes waits, bodies and animators; onFrame and widgets go on.
  float timeScale = 1;
  float DeltaTime() const { return timeScale / STEPS_PER_SECOND; }

  // Leaving. Quit is the player's request: the window's close button, Escape or a button of the
  // game's own. QuitNow is the machine's, and so is an ending signal, once they are caught: a
  // machine that is shutting down cannot wait for a tap; the game's own forced endings use it too.
  // Each waits for the owner of the devices, who calls Leave between steps.
  void Quit() { quitRequest = std::max(quitRequest, QuitRequest::Player); }
  void QuitNow() { quitRequest = QuitRequest::Machine; }
  bool IsQuitting() const { return quitRequest != QuitRequest::None || closed; }
  // Runs the quit save that a request waits for, and tells whether the application has closed and
  // stepping must stop. When the save of a player's request fails, the application stays open and
  // onQuitTurnedDown tells the player that leaving again leaves whatever the save does: the player
  // may make room on the disk first. The player's requests of the next second are the same one,
  // a held key or a double click, and are turned down with it. Once the player plays on, or a
  // save reaches the file, a failing quit save is turned down again.
  bool Leave();
  // Whether a player's request to leave would now stay open if its save failed.
  bool LeavingWaitsForTheSave() const;
  std::function<void()> onQuitTurnedDown;
  // When the player plays on after a turned-down leaving, so that leaving waits for its save again.
  std::function<void()> onQuitWaitsAgain;
  // The warning that onQuitTurnedDown shows: tapping it away is not playing on.
  const Widget* quitWarning = nullptr;

  // For the owner of the devices. Run calls `steps`, which steps until Leave says that the
  // application has closed, and closes it if it has not. It closes it also when an error escapes
  // a step, so that the game may save what it can, and then throws that error on, with any that
  // closing met added to its message. A LaunchFailure stays one, of the same kind and path, and an
  // ending signal that Leave took is given back.
  void Run(const std::function<void()>& steps);
  void Step();
  // True from an error that breaks off a step until a step runs whole: the game is then as that
  // step left it, half done, and what it would save of it may not fit together.
  bool StepBroken() const { return stepBroken; }
  DrawList Draw();
  void Pause(bool paused);
  void Close();

  // The game cannot go on: however it is left from now on, the program ends on a failure, whatever
  // the save does.
  void MarkFailure() { endsOnFailure = true; }
  bool EndsOnFailure() const { return endsOnFailure; }

  Devices& devices;
  Preferences preferences;
  VirtualButtons buttons;
  Canvas canvas;
  Scene scene;

 private:
  struct BackgroundLoad : SceneLoad {
    std::string scene;
    std::size_t assetsDone = 0;
  };

  void AdvanceBackgroundLoad();
  void EnterPendingScene();
  bool TurnDownQuit();
  void WatchForPlay(bool pressed);

  std::map<std::string, SceneDefinition> scenes;
  std::string activeScene;
  std::optional<std::string> pendingScene;
  std::optional<BackgroundLoad> backgroundLoad;
  enum class QuitRequest { None, Player, Machine };

  // After a turned-down quit: holding the requests that join it, then letting the next one leave.
  enum class Refusal { Armed, Holding, Spent };

  QuitRequest quitRequest = QuitRequest::None;
  Refusal refusal = Refusal::Armed;
  int stepsHeld = 0;
  int writesWhenTurnedDown = 0;
  bool closed = false;
  bool signalled = false;  // an ending signal has been taken
  bool stepBroken = false;
  bool endsOnFailure = false;
};

Application& App();

}  // namespace kelvantor
