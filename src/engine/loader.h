#pragma once

#include <utility>

#include "engine/board_manager.h"
#include "platform/scene/scene_object.h"

namespace kelvantor {

class Slider;
class Widget;

// The boot scene's one job: show progress while "Main" loads.
class NowLoading : public SceneObject {
 public:
  NowLoading(Widget& loadingUi, Slider& slider) : LoadingUi(loadingUi), slider(slider) {}
  void onCreate() override;

 private:
  Routine LoadScene();

  Widget& LoadingUi;
  Slider& slider;
};

// Makes the two managers the first time that "Main" loads.
class Loader : public SceneObject {
 public:
  explicit Loader(BoardTemplates board) : board(std::move(board)) {}
  void onCreate() override;

 private:
  BoardTemplates board;
};

}  // namespace kelvantor
