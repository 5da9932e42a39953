#include "hub/lists.h"

#include "engine/game_util.h"
#include "platform/application.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"

namespace kelvantor {

void FillList(Widget& content, const std::vector<std::string>& labels,
              const std::function<void(int)>& onChoose) {
  content.RemoveChildren();
  for (int i = 0; i < std::ssize(labels); ++i) {
    auto& row = App().canvas.Instantiate<Button>(BASIC_LIST_BUTTON, content);
    row.label.SetText(labels[i]);
    row.onClick = [onChoose, i] { onChoose(i); };
  }
}

void ScrollBack(Widget& content) {
  for (Widget* holder = &content; holder; holder = holder->Parent()) {
    if (auto* view = dynamic_cast<ScrollView*>(holder)) return view->ScrollToTop();
  }
}

void ShowPage(Text& content, std::string_view text) {
  content.SetText(text);
  ScrollBack(content);
}

std::string EntryNumber(int index) { return "No." + ZeroPad(index + 1, 3); }

void ShowReached(const StoryGatedButtons& buttons) {
  for (int cleared = 0; cleared < std::ssize(buttons); ++cleared) {
    buttons.at(cleared)->SetActive(GameUtil::HaveMedal(Offset(Medal::Dungeon0, cleared)));
  }
}

}  // namespace kelvantor
