/*
 * Fills and resets the widgets that the hub's lists and pages are made of. A list is rebuilt from
 * its labels each time, with handlers that pass on the row's index, so callers keep their data in
 * the order of the labels. New text and scrolling go together in ShowPage.
 */
#include "hub/lists.h"

#include <utility>

#include "engine/game_util.h"
#include "platform/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/scroll_view.h"

namespace kelvantor {

// Hides them all if `shown` is not among them.
void ShowOnly(const Widget* shown, std::initializer_list<Widget*> among) {
  for (Widget* widget : among) widget->SetActive(widget == shown);
}

void FillList(Widget& content, const std::vector<std::string>& labels,
              const std::function<void(int)>& onChoose, std::optional<int> chosen) {
  content.RemoveChildren();
  for (int i = 0; i < std::ssize(labels); ++i) {
    // Without a chosen row the optional is empty and equals no index, so each row gets the basic
    // template.
    auto& row = App().canvas.Instantiate<Button>(
        i == chosen ? CHOSEN_LIST_BUTTON : BASIC_LIST_BUTTON, content);
    row.label.SetText(labels[i]);
    // The row keeps its own copy of the callback, as the tap comes long after this call has
    // returned.
    row.onClick = [onChoose, i] { onChoose(i); };
  }
}

void Offer(Dropdown& dropdown, std::vector<std::string> options) {
  dropdown.SetOptions(std::move(options));
  dropdown.SetValue(0);
}

void ScrollBack(Widget& content) {
  // The search starts at the widget itself and climbs; without a scroll view above it, nothing
  // happens.
  for (Widget* holder = &content; holder; holder = holder->Parent()) {
    if (auto* view = dynamic_cast<ScrollView*>(holder)) return view->ScrollToTop();
  }
}

void ShowPage(Text& content, std::string_view text) {
  content.SetText(text);
  ScrollBack(content);
}

std::string EntryNumber(int index, int digits) { return "No." + ZeroPad(index + 1, digits); }

void ShowReached(const StoryGatedButtons& buttons) {
  for (int cleared = 0; cleared < std::ssize(buttons); ++cleared) {
    buttons.at(cleared)->SetActive(GameUtil::HaveMedal(Offset(Medal::Dungeon0, cleared)));
  }
}

}  // namespace kelvantor
