// The hub's dialog.

#include <algorithm>
#include <cmath>

#include "engine/game_manager.h"
#include "scenes/hub_ui/screen_parts.h"
#include "scenes/hub_ui/screens.h"

namespace kelvantor {

using namespace theme;
using namespace hub_ui;

namespace {

constexpr float ANSWER_WIDTH = 200;
constexpr float MESSAGE_MARGIN = 40;  // above and below

// The messages carry their own line breaks, so a long line shrinks a little to stay whole. One that
// would have to go under the small size wraps instead.
class Message : public Text {
 public:
  explicit Message(Place place) : Text(place, Style()) {}

  float ContentHeight(float width) override {
    const float widest = LayOutText(GetText(), Label().format, width).size.x;
    const float whole = std::floor(LABEL_SIZE * width / std::max(widest, width));
    const float wanted = whole >= SMALL_SIZE ? whole : BODY_SIZE;
    if (wanted != size) SetFontSize(wanted);
    size = wanted;
    return Text::ContentHeight(width);
  }

 private:
  static TextStyle Style() {
    TextStyle style = Body(LABEL_SIZE);
    style.format.align = Align::Center;
    style.format.lineHeight = 1.6F;
    return style;
  }

  float size = LABEL_SIZE;
};

// Whoever opens the dialog sets only its mode, so the buttons follow that by themselves.
class AnswerRow : public Row {
 public:
  AnswerRow(Place place, Title& title)
      : Row(place, 2 * GAP),
        cancel(AddButton(
            *this, {.width = ANSWER_WIDTH},
            Entry("ConfirmCancel", "キャンセル", {}, Call(title, &Title::ConfirmCancel)))) {
    AddButton(*this, {.width = ANSWER_WIDTH},
              {"ConfirmOK", "ＯＫ", {}, PRIMARY_BUTTON, Call(title, &Title::ConfirmOK)});
  }

 protected:
  void LayOutChildren() override {
    cancel.SetActive(IsQuestion(Game().confirmMode));
    Row::LayOutChildren();
  }

 private:
  Button& cancel;
};

}  // namespace

void BuildDialog(Widget& parent, Title& title) {
  auto& shade = parent.Add<Panel>({}, SHADE);
  shade.SetActive(false);
  Panel& frame = AddFrame(shade, {.left = GAP, .right = GAP});
  frame.style.fill = SURFACE;
  frame.fitsContent = true;

  auto& column = frame.Add<Column>({.bottom = 1.5F * PADDING});
  title.hub.titleConfrim = &shade;
  title.hub.confirmMessage =
      &column.Add<Message>({PADDING, MESSAGE_MARGIN, PADDING, MESSAGE_MARGIN});
  column.Add<AnswerRow>({.height = BUTTON_HEIGHT}, title);
}

}  // namespace kelvantor
