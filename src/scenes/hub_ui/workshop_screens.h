#pragma once

namespace kelvantor {

class Title;
class Widget;

// The workshop's menu, the memoirs, the item box, the blood books and relic composition.
void BuildWorkshopScreens(Widget& parent, Title& title);

}  // namespace kelvantor
