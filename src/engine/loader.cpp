#include "engine/loader.h"

#include <algorithm>

#include "engine/game_manager.h"
#include "engine/sound_manager.h"
#include "platform/application.h"
#include "platform/ui/slider.h"

namespace kelvantor {

void NowLoading::onCreate() {
  LoadingUi.SetActive(true);
  StartRoutine(LoadScene());
}

Routine NowLoading::LoadScene() {
  co_await Seconds(0.1F);
  SceneLoad& async = App().LoadSceneAsync("Main");
  while (async.progress < SceneLoad::READY) {
    slider.value = std::min(async.progress + 0.15F, 1.0F);
    co_await EndOfFrame();
  }
  slider.value = 1;
  co_await Seconds(1);
  async.allowSceneActivation = true;
}

void Loader::onCreate() {
  // The game manager sets the volumes as it is created, so sound comes first.
  if (!SoundManager::instance) App().scene.Create<SoundManager>();
  if (!GameManager::instance) App().scene.Create<GameManager>(board);
}

}  // namespace kelvantor
