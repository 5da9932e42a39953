#include "platform/sdl/problem_box.h"

#include <clocale>
#include <cstdlib>
#include <string_view>

#include <SDL.h>
#include <langinfo.h>

#include "platform/child_group.h"
#include "platform/sdl/window.h"

namespace kelvantor {
namespace {

// On X the box draws with the display's own fonts, picked for the locale of the environment, and
// in any locale but a UTF-8 one it finds none for kanji: their lines would come out blank.
void AskForUtf8Fonts() {
  if (std::setlocale(LC_CTYPE, "") && std::string_view(nl_langinfo(CODESET)) == "UTF-8") return;
  setenv("LC_ALL", "C.UTF-8", 1);
}

}  // namespace

// SDL's box on X runs in a child that it forks itself, which a signal to the program would leave on
// the desktop; shown from a group of the program's own, it goes with the group.
bool ShowProblemBox(const std::string& title, const std::string& message) {
  return RunInChildGroup([&] {
    if (!StartVideo()) return;
    AskForUtf8Fonts();
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
  });
}

}  // namespace kelvantor
