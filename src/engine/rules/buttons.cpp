/*
 * Reads buttons in a way that uses up the press.
 */
#include "engine/game_util.h"
#include "platform/application.h"

namespace kelvantor {

bool GameUtil::GetButtonDownAndClear(std::string_view button) {
  const bool down = App().buttons.WentDown(button);
  App().buttons.Release(button);
  return down;
}

bool GameUtil::ControllAreaButtonDown() {
  bool any = false;
  for (const std::string_view button :
       {"Up", "Direction", "Attack", "Magic", "Arts", "Exchange", "Item", "Menu"}) {
    // Not a short-circuiting `||`: every button has to be released, even after one was found down.
    any |= GetButtonDownAndClear(button);
  }
  return any;
}

}  // namespace kelvantor
