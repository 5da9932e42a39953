#pragma once

namespace kelvantor {

class Title;
class Widget;

// The choice of a help tab, and a tab's entries.
void BuildHelpScreens(Widget& parent, Title& title);

}  // namespace kelvantor
