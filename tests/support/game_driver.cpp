// The driver's process, time and screen; its dungeon is in game_driver_dungeon.cpp.

#include "support/game_driver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/scene/camera.h"
#include "platform/strings.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "player/player.h"
#include "scenes/game.h"

namespace kelvantor {
namespace {

// The shown widgets, in the order in which they are drawn.
void CollectShown(Widget& widget, std::vector<Widget*>& shown) {
  // An inactive widget hides its children too, so the walk stops here.
  if (!widget.IsActive()) return;
  // A parent goes in before its children; VisibleTexts relies on later entries lying over earlier
  // ones.
  shown.push_back(&widget);
  for (const auto& child : widget.Children()) CollectShown(*child, shown);
}

std::vector<Widget*> ShownWidgets(Widget& root) {
  // Callers read the bounds of what is returned, so the layout has to be current first.
  App().canvas.LayOut();
  std::vector<Widget*> shown;
  CollectShown(root, shown);
  return shown;
}

ScrollView* ScrollViewAround(const Widget& widget) {
  for (Widget* outer = widget.Parent(); outer; outer = outer->Parent()) {
    if (auto* view = dynamic_cast<ScrollView*>(outer)) return view;
  }
  return nullptr;
}

// Where a finger would land on the widget, or on the view that can scroll it into sight.
std::optional<Vec2> ReachablePoint(const Widget& widget) {
  const ScrollView* view = ScrollViewAround(widget);
  // A row scrolled out of sight still counts if its view can be touched, since Tap scrolls it in.
  const Widget& wanted = view && view->CanScroll() ? *view : widget;
  const Vec2 point = wanted.Bounds().Center();
  if (!App().canvas.Bounds().Contains(point)) return std::nullopt;
  for (const Widget* hit = App().canvas.Root().HitTest(point); hit; hit = hit->Parent()) {
    if (hit == &wanted) return point;
    // Another widget that takes presses would swallow the touch first. For a scroll view this is
    // no obstacle, because its own rows take presses.
    if (hit->TakesPresses() && &wanted == &widget) break;
  }
  return std::nullopt;
}

bool HasCaption(Button& button, std::string_view caption) {
  std::vector<Widget*> parts;
  CollectShown(button, parts);
  return std::ranges::any_of(parts, [caption](Widget* part) {
    const auto* text = dynamic_cast<Text*>(part);
    return text && text->GetText().find(caption) != std::string::npos;
  });
}

}  // namespace

GameDriver::GameDriver() = default;
GameDriver::~GameDriver() = default;

void GameDriver::Launch() {
  Kill();
  app = std::make_unique<Application>(devices);
  StartGame(*app);
  // A time scale of 0 marks the end of the launch sequence; StartFloor sets it back to 1.
  RunUntil([this] { return app->timeScale == 0; });
  Step();
}

void GameDriver::LaunchToMenu(const std::function<void(SystemData&)>& edit) {
  // The save is edited while no application runs, so that Launch starts from the result.
  Kill();
  Preferences store(devices.saveFile);
  SavedRecords records;
  SaveUtil saveUtil(store, records);
  saveUtil.LoadSystemData();
  // Set before `edit`, which may undo it, whereas the bonus date below overrides what `edit` did.
  records.systemData.medalFound[Medal::Start] = true;
  if (edit) edit(records.systemData);
  // The day's eight digits with a 0 after them: 20260401 gives 202604010, which still fits an int.
  records.systemData.bonusDate = std::stoi(devices.now.Format("yyyyMMdd")) * 10;
  saveUtil.SaveSystemData();
  saveUtil.SaveToPhysicalMemory();
  Launch();
}

bool GameDriver::CloseWindow() {
  app->Quit();
  // A refusal leaves the application running, so a test can go on with it.
  if (!app->Leave()) return false;
  Kill();
  return true;
}

void GameDriver::Kill() {
  // The callback and the monster pointers refer to the application's objects, so they are dropped
  // before it is destroyed.
  devices.playingVideo = nullptr;
  foes.clear();
  app.reset();
}

void GameDriver::Step(int steps) {
  for (int i = 0; i < steps; ++i) devices.Step(*app);
}

void GameDriver::RunFor(float seconds) {
  Step(static_cast<int>(std::lround(seconds * STEPS_PER_SECOND)));
}

void GameDriver::RunUntil(const std::function<bool()>& done, float timeLimit) {
  // `done` is asked before the first step, so a condition that already holds costs no time. The
  // limit counts simulated seconds, not real ones.
  for (int steps = 0; !done(); ++steps) {
    if (static_cast<float>(steps) > timeLimit * STEPS_PER_SECOND) {
      throw std::runtime_error(Cat("the game stalled, showing:\n", VisibleText()));
    }
    Step();
  }
}

void GameDriver::Tap(std::string_view button) {
  Button* found = FindButton(button);
  if (!found) throw std::runtime_error(Cat("cannot reach ", button, ", among:\n", VisibleText()));
  Tap(*found);
}

void GameDriver::Tap(Widget& widget) {
  app->canvas.LayOut();
  if (ScrollView* view = ScrollViewAround(widget)) {
    // Brings the widget's centre to the view's centre. Near the ends of a list the view may not
    // scroll that far, so the bounds are read afresh after a new layout.
    view->ScrollBy(widget.Bounds().Center().y - view->Bounds().Center().y);
    app->canvas.LayOut();
  }
  TapAt(widget.Bounds().Center());
}

void GameDriver::TapAt(Vec2 point) {
  app->canvas.Push({PointerEvent::Kind::Down, point});
  app->canvas.Push({PointerEvent::Kind::Up, point});
  Step(2);
}

void GameDriver::TapCell(Cell cell) {
  TapAt(Game().player->mainCamera->WorldToScreen(cell.Point()));
}

void GameDriver::Drag(Vec2 from, Vec2 to) {
  constexpr int MOVES = 4;
  app->canvas.Push({PointerEvent::Kind::Down, from});
  Step();
  for (int i = 1; i <= MOVES; ++i) {
    // Even quarters of the way: from x = 0 to 100 the finger passes 25, 50, 75 and 100, with a
    // step for each.
    app->canvas.Push(
        {PointerEvent::Kind::Move, from + (to - from) * (static_cast<float>(i) / MOVES)});
    Step();
  }
  app->canvas.Push({PointerEvent::Kind::Up, to});
  Step();
}

void GameDriver::Choose(std::string_view dropdown, int option) {
  Tap(dropdown);
  // The open list's rows are all that can be reached, apart from the backdrop behind them.
  std::vector<Button*> rows = ReachableButtons();
  std::erase_if(rows, [](const Button* button) { return !ScrollViewAround(*button); });
  // `at` throws if the list has no such row.
  Tap(*rows.at(option));
}

Button* GameDriver::FindButton(std::string_view button) {
  const std::vector<Button*> buttons = ReachableButtons();
  // An exact name wins over a caption. Among captions the first one drawn is taken, so a short
  // text may match an earlier button.
  auto found = std::ranges::find(buttons, button, &Button::name);
  if (found == buttons.end()) {
    found = std::ranges::find_if(buttons, [&](Button* each) { return HasCaption(*each, button); });
  }
  return found == buttons.end() ? nullptr : *found;
}

std::vector<Button*> GameDriver::ReachableButtons() {
  std::vector<Button*> buttons;
  for (Widget* widget : ShownWidgets(app->canvas.Root())) {
    auto* button = dynamic_cast<Button*>(widget);
    if (button && ReachablePoint(*button)) buttons.push_back(button);
  }
  return buttons;
}

std::vector<Text*> GameDriver::VisibleTexts() {
  std::vector<Text*> texts;
  for (Widget* widget : ShownWidgets(app->canvas.Root())) {
    if (auto* text = dynamic_cast<Text*>(widget)) {
      if (text->color.a > 0 && !text->GetText().empty()) texts.push_back(text);
    } else if (const auto* panel = dynamic_cast<Panel*>(widget);
               panel && panel->style.fill.a > 0.9F) {
      // A nearly opaque panel hides the texts drawn before it whose centre it covers. A text in a
      // scroll view is judged by the view's centre, as its own may lie out of sight.
      std::erase_if(texts, [panel](const Text* under) {
        const Widget* view = ScrollViewAround(*under);
        return panel->Bounds().Contains((view ? view : under)->Bounds().Center());
      });
    }
  }
  return texts;
}

std::string GameDriver::VisibleText() {
  std::string all;
  for (const Text* text : VisibleTexts()) Append(all, text->GetText(), '\n');
  return all;
}

bool GameDriver::Shows(std::string_view text) {
  return VisibleText().find(text) != std::string::npos;
}

}  // namespace kelvantor
