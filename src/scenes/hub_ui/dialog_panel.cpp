// The hub's dialog.

#include "engine/game_manager.h"
#include "scenes/hub_ui/screen_parts.h"
#include "scenes/hub_ui/screens.h"

namespace kelvantor {

using namespace theme;
using namespace hub_ui;

namespace {

constexpr float ANSWER_WIDTH = 200;
constexpr float MESSAGE_MARGIN = 40;  // above and below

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

  // The messages carry their own line breaks, so a long line shrinks instead of wrapping.
  TextStyle centred = Label();
  centred.format.lineHeight = 1.6F;
  auto& column = frame.Add<Column>({.bottom = 1.5F * PADDING});
  title.hub.titleConfrim = &shade;
  title.hub.confirmMessage =
      &column.Add<Text>({PADDING, MESSAGE_MARGIN, PADDING, MESSAGE_MARGIN}, centred);
  column.Add<AnswerRow>({.height = BUTTON_HEIGHT}, title);
}

}  // namespace kelvantor
