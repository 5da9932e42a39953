/*
 * Shows the chosen option on a button and, when clicked, fills the canvas's popup layer with a
 * backdrop that closes it and a scrolling list of rows. The frame around them works out the list's
 * place again at each layout, and a click on a row ends in Choose, which closes the popup and
 * reports a change.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>
#include <utility>

#include "platform/application.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"

namespace kelvantor {
namespace {

constexpr float SCREEN_MARGIN = 8;
constexpr float LIST_PADDING = 4;
constexpr float NARROWEST_LIST = 240;
constexpr float MOST_ROWS_SHOWN = 8.5F;  // the half row tells that there is more
constexpr float FEW_ROWS = 4;

// Under the button where `enoughHeight` fits, or else wherever there is more room; always on the
// screen.
Place ListPlace(const Rect& button, const Rect& screen, float wantedHeight, float enoughHeight) {
  const Rect room = screen.Inset(SCREEN_MARGIN);
  const float below = room.Bottom() - button.Bottom();
  const float above = button.y - room.y;
  // On a 960 high screen, a button from 600 to 660 has 292 below and 592 above. A list that wants
  // 416 opens upwards from 184; if 200 is enough, it opens down and is cut to 292.
  const bool opensDown = below >= std::min(wantedHeight, enoughHeight) || below >= above;
  const float height = std::min(wantedHeight, opensDown ? below : above);
  const float width = std::min(std::max(button.width, NARROWEST_LIST), room.width);
  // Moves a list wider than its button back onto the screen. The width is at most the room's,
  // which keeps the clamp's bounds in order.
  return {.left = std::clamp(button.x, room.x, room.Right() - width),
          .top = opensDown ? button.Bottom() : button.y - height,
          .width = width,
          .height = height};
}

// Holds the backdrop and the list, and keeps the list beside its dropdown wherever the layout puts
// that, as it may after the screen changes shape.
class ListFrame : public Widget {
 public:
  ListFrame(Place place, const Widget& owner, float wantedHeight, float enoughHeight)
      : Widget(place), owner(owner), wantedHeight(wantedHeight), enoughHeight(enoughHeight) {}

 protected:
  void LayOutChildren() override {
    // The list must be the frame's last child, so the backdrop is added before it.
    Children().back()->place = ListPlace(owner.Bounds(), Bounds(), wantedHeight, enoughHeight);
    Widget::LayOutChildren();
  }

 private:
  const Widget& owner;
  float wantedHeight;
  float enoughHeight;
};

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
  options = std::move(newOptions);
  SetValue(value);
}

void Dropdown::SetValue(int newValue) {
  // Without options the upper limit is -1, which the outer max turns into 0; std::clamp does not
  // allow such bounds.
  value = std::max(0, std::min(newValue, static_cast<int>(options.size()) - 1));
  label.SetText(options.empty() ? "" : options[value]);
}

void Dropdown::Click() {
  if (options.empty()) return;
  Canvas& canvas = App().canvas;
  const auto listHeight = [this](float rows) {
    return std::min(static_cast<float>(options.size()), rows) * look.rowHeight + 2 * LIST_PADDING;
  };
  const float wanted = listHeight(MOST_ROWS_SHOWN);
  const float enough = opensDownwards ? listHeight(FEW_ROWS) : wanted;
  auto& frame = canvas.OpenPopup(*this).Add<ListFrame>({}, *this, wanted, enough);
  frame.Add<Button>({}, ButtonStyle{.normal = look.backdrop, .pressed = look.backdrop}).onClick =
      [&canvas] { canvas.ClosePopup(); };

  // The frame will compute this again, but the scrolling below needs the list's height now.
  const Place at = ListPlace(Bounds(), canvas.Bounds(), wanted, enough);
  auto& view =
      frame.Add<Panel>(at, look.list)
          .Add<ScrollView>({LIST_PADDING, LIST_PADDING, LIST_PADDING, LIST_PADDING}, look.thumb);
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    view.content
        .Add<Button>({.height = look.rowHeight}, i == value ? look.chosenRow : look.row, options[i])
        .onClick = [this, i] { Choose(i); };
  }
  // Brings the middle of the chosen row to the middle of the list: for row 6, 48 high, in a list
  // of 416, that is 6.5 * 48 - 208 = 104.
  view.ScrollTo((static_cast<float>(value) + 0.5F) * look.rowHeight - at.height.value_or(0) / 2);
}

void Dropdown::Choose(int option) {
  // Closed before onValueChanged runs, so that a popup opened by that action stays open.
  App().canvas.ClosePopup();
  if (option == value) return;
  SetValue(option);
  if (onValueChanged) onValueChanged(value);
}

}  // namespace kelvantor
