#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hub/panels.h"
#include "platform/strings.h"

namespace kelvantor {

// What the hub's lists and pages have in common.

// The names of the scene's templates for a row of a list, and for the row that is selected.
inline constexpr const char* BASIC_LIST_BUTTON = "BasicListButton";
inline constexpr const char* CHOSEN_LIST_BUTTON = "ChosenListButton";

// What a page, and a row, shows of an entry that is still to be found.
inline constexpr const char* UNKNOWN_NAME = "？？？？";
inline constexpr const char* UNKNOWN_ENTRY = "<color=grey>？？？？</color>";

// Of widgets that take turns in one place, shows one and hides the rest.
void ShowOnly(const Widget* shown, std::initializer_list<Widget*> among);

// Replaces the rows of a list; a tapped row calls `onChoose` with its index.
void FillList(Widget& content, const std::vector<std::string>& labels,
              const std::function<void(int)>& onChoose, std::optional<int> chosen = {});

// Replaces the options of a dropdown and selects the first.
void Offer(Dropdown& dropdown, std::vector<std::string> options);

// Moves the scroll view that holds `content` back to its top.
void ScrollBack(Widget& content);

// Writes a scrolled text and shows it from its top.
void ShowPage(Text& content, std::string_view text);

constexpr int Count(const auto& entries) { return static_cast<int>(std::size(entries)); }

// Paging, which wraps around at both ends.
constexpr int NextOf(int index, int count) { return (index + 1) % count; }
constexpr int PreviousOf(int index, int count) { return (index + count - 1) % count; }

// "No.001" for index 0.
std::string EntryNumber(int index, int digits = 3);

// Points at the selected row, and keeps the others in line with it.
constexpr std::string_view Marker(bool chosen) { return chosen ? "＞" : "　"; }

// Shows the buttons that the story has reached.
void ShowReached(const StoryGatedButtons& buttons);

// Adds the pieces and a line break.
template <class... Pieces>
void AddLine(std::string& text, const Pieces&... pieces) {
  Append(text, pieces..., Setting::NEW_LINE);
}

}  // namespace kelvantor
