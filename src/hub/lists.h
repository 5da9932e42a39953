#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "hub/panels.h"
#include "platform/strings.h"

namespace kelvantor {

// What the hub's lists and pages have in common.

// The name of the scene's template for one row of a list.
inline constexpr const char* BASIC_LIST_BUTTON = "BasicListButton";

// Replaces the rows of a list; a tapped row calls `onChoose` with its index.
void FillList(Widget& content, const std::vector<std::string>& labels,
              const std::function<void(int)>& onChoose);

// Moves the scroll view that holds `content` back to its top.
void ScrollBack(Widget& content);

// Writes a scrolled text and shows it from its top.
void ShowPage(Text& content, std::string_view text);

// Paging, which wraps around at both ends.
constexpr int NextOf(int index, int count) { return (index + 1) % count; }
constexpr int PreviousOf(int index, int count) { return (index + count - 1) % count; }

// "No.001" for index 0.
std::string EntryNumber(int index);

void ShowReached(const StoryGatedButtons& buttons);

// Adds the pieces and a line break.
template <class... Pieces>
void AddLine(std::string& text, const Pieces&... pieces) {
  Append(text, pieces..., Setting::NEW_LINE);
}

}  // namespace kelvantor
