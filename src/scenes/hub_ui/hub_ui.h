#pragma once

namespace kelvantor {

class Title;
class Widget;

// Builds every panel of the hub, hidden, in a parent that covers the screen, and hands `title` its
// widgets.
void BuildHubUi(Widget& parent, Title& title);

}  // namespace kelvantor
