#include "platform/application.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/date_time.h"
#include "platform/ending_signals.h"
#include "platform/launch_failure.h"
#include "platform/random.h"
#include "platform/strings.h"

namespace kelvantor {
namespace {

constexpr std::size_t BACKGROUND_LOAD_STEPS = 3;

Application* current = nullptr;

}  // namespace

Application& App() { return *current; }

Application::Application(Devices& devices) : devices(devices), preferences(devices.SaveFile()) {
  current = this;
  Random::Seed(static_cast<std::uint32_t>(DateTime::Now().milliseconds));
}

Application::~Application() {
  scene.Clear();
  current = nullptr;
}

void Application::AddScene(const std::string& name, SceneDefinition definition) {
  scenes[name] = std::move(definition);
}

SceneLoad& Application::LoadSceneAsync(const std::string& name) {
  backgroundLoad = BackgroundLoad{};
  backgroundLoad->scene = name;
  return *backgroundLoad;
}

void Application::Run(const std::function<void()>& steps) {
  closed = false;
  try {
    steps();
  } catch (const std::exception& error) {
    std::string problem = error.what();
    try {
      if (!std::exchange(closed, true)) Close();
    } catch (const std::exception& alsoFailed) {
      problem = Cat(problem, "; then, while quitting: ", alsoFailed.what());
    }
    // An ending signal that the quit save took still holds: no box may wait for a click.
    if (signalled) GiveBackEndingSignal();
    // A failure of a known kind keeps it, so that the player is told what to do: a missing asset
    // asks for the game to be installed again.
    if (const auto* failure = dynamic_cast<const LaunchFailure*>(&error)) {
      throw LaunchFailure(failure->kind, failure->path, problem);
    }
    throw std::runtime_error(problem);
  }
  if (!std::exchange(closed, true)) Close();
}

bool Application::Leave() {
  if (TakeEndingSignal()) {
    signalled = true;
    QuitNow();
  }
  if (closed || quitRequest == QuitRequest::None) return closed;
  const bool player = quitRequest == QuitRequest::Player;
  const bool waits = LeavingWaitsForTheSave();  // as it was before the quit save's own writes
  if (player && !waits && refusal == Refusal::Holding) return TurnDownQuit();

  // Closed before the save, so that a save that throws is not run again on the way out.
  closed = true;
  const int failuresBefore = preferences.FailedFlushes();
  Close();
  const bool saved = preferences.FailedFlushes() == failuresBefore;
  if (saved || !player || !waits) return true;
  closed = false;
  refusal = Refusal::Holding;
  stepsHeld = 0;
  writesWhenTurnedDown = preferences.WrittenFlushes();
  return TurnDownQuit();
}

bool Application::LeavingWaitsForTheSave() const {
  return refusal == Refusal::Armed || preferences.WrittenFlushes() > writesWhenTurnedDown;
}

bool Application::TurnDownQuit() {
  quitRequest = QuitRequest::None;
  if (onQuitTurnedDown) onQuitTurnedDown();
  return false;
}

void Application::Step() {
  stepBroken = true;  // until the step is through
  scene.BeginStep();  // before the clicks, whose objects and routines must wait for the next step
  canvas.HandleInput();
  const bool pressed = buttons.AnyWentDown();  // before the frame takes the presses
  scene.Step(DeltaTime());
  WatchForPlay(pressed);
  buttons.ReleaseAll();
  canvas.EndStep();
  if (backgroundLoad) AdvanceBackgroundLoad();
  if (pendingScene) EnterPendingScene();
  stepBroken = false;
}

DrawList Application::Draw() {
  DrawList list;
  scene.Draw(list, canvas.Bounds());
  canvas.Draw(list);
  return list;
}

void Application::Pause(bool paused) {
  if (paused) canvas.CancelPointer();
  scene.ForEachObject([paused](SceneObject& object) { object.onPause(paused); });
}

void Application::Close() {
  scene.ForEachObject([](SceneObject& object) { object.onQuit(); });
}

// A step plays on when the player presses a button of the game's or lets go of a press anywhere
// but on the warning, and asks nothing of leaving in it: the press of a leaving button is none.
void Application::WatchForPlay(bool pressed) {
  if (refusal == Refusal::Holding && ++stepsHeld >= STEPS_PER_SECOND) refusal = Refusal::Spent;
  const Pointer& pointer = canvas.GetPointer();
  const bool released = pointer.wentUp && !(quitWarning && pointer.releasedOn == quitWarning);
  if ((released || pressed) && quitRequest == QuitRequest::None &&
      std::exchange(refusal, Refusal::Armed) != Refusal::Armed && onQuitWaitsAgain) {
    onQuitWaitsAgain();
  }
}

void Application::AdvanceBackgroundLoad() {
  BackgroundLoad& load = *backgroundLoad;
  const std::vector<std::string>& assets = scenes.at(load.scene).assets;
  const std::size_t goal =
      std::min(assets.size(), load.assetsDone + assets.size() / BACKGROUND_LOAD_STEPS + 1);
  while (load.assetsDone < goal) devices.Preload(assets[load.assetsDone++]);

  if (goal < assets.size()) {
    load.progress = SceneLoad::READY * static_cast<float>(goal) / static_cast<float>(assets.size());
    return;
  }
  load.progress = SceneLoad::READY;
  if (load.allowSceneActivation) pendingScene = load.scene;
}

void Application::EnterPendingScene() {
  activeScene = *std::exchange(pendingScene, std::nullopt);
  scene.Unload();
  canvas.Clear();
  backgroundLoad.reset();
  scene.Build(scenes.at(activeScene).build);
  if (onSceneLoaded) onSceneLoaded();
  scene.StartNewObjects();
}

}  // namespace kelvantor
