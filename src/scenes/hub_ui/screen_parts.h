#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "hub/title.h"
#include "scenes/theme.h"

// What the hub's screens are made of. A screen is a backdrop under a heading; it shows one of its
// views at a time, and a view is a body over a footer of buttons that begins with the way back.
namespace kelvantor::hub_ui {

using Action = std::function<void()>;

// A button's action that is one of the hub's operations: Call(title, &Title::DisplayMain).
template <class Operation, class... Arguments>
Action Call(Title& title, Operation operation, Arguments... arguments) {
  return std::bind_front(operation, &title, arguments...);
}

// A plain button.
theme::ButtonOptions Entry(std::string_view name, std::string_view caption, std::string_view icon,
                           Action onClick);

inline constexpr float HEADER_HEIGHT = 72;
inline constexpr float FOOTER_HEIGHT = theme::BUTTON_HEIGHT + theme::MARGIN;
inline constexpr float ICON_BUTTON_WIDTH = 88;

struct Screen {
  Widget& root;
  Text& heading;
};

// Opaque, and hidden until `title` shows it. The backdrop is a picture under assets/art/hub.
Screen AddScreen(Widget& parent, Title& title, std::string_view backdrop, std::string_view heading);

struct View {
  Widget& root;
  Widget& body;
  Row& footer;  // buttons added with an empty place share what "Back" leaves
};

View AddView(Widget& screen, Action onBack);

// A button that the story has yet to open is dimmed and locked, and a tap still hears why. Its look
// asks what the button's own operation asks first.
void LockWhileClosed(Button& button, bool (*opens)());

// A menu stands at the foot of a body, in the thumb's reach. Hidden buttons leave no gap.
Column& AddMenuColumn(Widget& body);
Button& AddMenuButton(Column& menu, theme::ButtonOptions options);
// A whole menu, filled in row by row.
std::vector<Button*> AddMenu(Widget& body, std::vector<theme::ButtonOptions> buttons,
                             int columns = 1);

// A frame that fills `place` with a scrolled list, or text. Each returns what is to be filled.
Widget& AddList(Widget& body, Place place = {});
Text& AddPage(Widget& body, Place place = {}, const TextStyle& style = theme::Body());

struct Detail {
  Text& name;
  Widget& picture;  // room between the name and the text; hidden, and without a height
  Text& desc;
};

// A frame with an entry's name over its scrolled text.
Detail AddDetail(Widget& body, Place place = {});

// The buttons "Previous" and "Next", and the button "Share".
void AddPaging(Row& footer, Action onPrevious, Action onNext);
void AddShareButton(Row& footer, Action onShare);

// A caption over a dropdown, as the next thing in a form.
Dropdown& AddField(Column& form, std::string_view name, std::string_view caption);

// The rows that FillList makes lists of.
void AddListRowTemplate();

}  // namespace kelvantor::hub_ui
