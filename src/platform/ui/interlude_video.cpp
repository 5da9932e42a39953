/*
 * Covers the screen with a countdown and reports whether it ran out or was skipped. A single
 * Interlude in the canvas's overlay is reused: Begin stores the callback and activates it, Update
 * counts the steps down, and End hides it and passes on the result. Its active flag is also what
 * IsReady answers from.
 */
#include "platform/ui/interlude_video.h"

#include <stdexcept>
#include <utility>

#include "platform/application.h"
#include "platform/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace kelvantor {
namespace {

constexpr int LENGTH_IN_STEPS = 5 * STEPS_PER_SECOND;

// Greys, since it is no part of the game that it interrupts.
constexpr Color LIGHT = Color::Hex(0xE0E0E0);
constexpr Color MIDDLE = Color::Hex(0x707070);
constexpr Color DARK = Color::Hex(0x242424);

constexpr TextStyle Centered(float size) {
  return {.format = {.size = size, .align = Align::Center},
          .color = LIGHT,
          .verticalAlign = Align::Center};
}

constexpr SliderStyle BAR{.track = {.fill = DARK, .radius = 3},
                          .fill = {.fill = LIGHT, .radius = 3}};
constexpr ButtonStyle SKIP{
    .normal = {.fill = DARK, .border = MIDDLE, .borderWidth = 2, .radius = 8},
    .pressed = {.fill = MIDDLE, .radius = 8},
    .label = Centered(24)};

class Interlude : public Panel {
 public:
  explicit Interlude(Place place)
      : Panel(place, {.fill = BLACK}),
        countdown(Add<Text>({.bottom = 180}, Centered(120))),
        bar(Add<Slider>({.width = 300, .height = 6}, BAR)) {
    auto& skip = Add<Button>({.bottom = 96, .width = 220, .height = 64}, SKIP, "スキップ");
    skip.name = "SkipInterlude";
    skip.onClick = [this] { End(ShowResult::Skipped); };
    SetActive(false);
  }

  void Begin(std::function<void(ShowResult)> newOnResult) {
    onResult = std::move(newOnResult);
    stepsLeft = LENGTH_IN_STEPS;
    // Refreshed before it is shown, so that the end of an earlier run does not flash up.
    ShowTimeLeft();
    SetActive(true);
  }

 protected:
  void Update() override {
    if (--stepsLeft > 0) {
      ShowTimeLeft();
    } else {
      End(ShowResult::Finished);
    }
  }

 private:
  void ShowTimeLeft() {
    // Rounds up, so the text does not reach 0 while steps remain: at 60 steps a second, 61 left
    // would show 2 and 60 would show 1.
    countdown.SetText(Cat((stepsLeft + STEPS_PER_SECOND - 1) / STEPS_PER_SECOND));
    bar.value = 1 - static_cast<float>(stepsLeft) / LENGTH_IN_STEPS;
  }

  void End(ShowResult result) {
    SetActive(false);
    // The widget is already inactive and the member emptied when the callback runs, so the
    // callback may call Show again without its new callback being lost.
    std::exchange(onResult, nullptr)(result);
  }

  Text& countdown;
  Slider& bar;
  std::function<void(ShowResult)> onResult;
  int stepsLeft = 0;
};

// The canvas owns it, from the first time that it is asked for.
Interlude& TheInterlude() {
  Widget& overlay = App().canvas.Overlay();
  for (const auto& child : overlay.Children()) {
    // Found by its type among the overlay's children, so no separate pointer to it has to be kept
    // valid.
    if (auto* interlude = dynamic_cast<Interlude*>(child.get())) return *interlude;
  }
  return overlay.Add<Interlude>();
}

}  // namespace

// Asking creates the interlude if there is none yet; it starts inactive, so the first answer is
// true.
bool InterludeVideo::IsReady(std::string_view /*placement*/) { return !TheInterlude().IsActive(); }

// The callback must not be empty, since End calls it without a check.
void InterludeVideo::Show(std::string_view placement, std::function<void(ShowResult)> onResult) {
  if (!IsReady(placement)) throw std::logic_error("an interlude is already showing");
  TheInterlude().Begin(std::move(onResult));
}

}  // namespace kelvantor
