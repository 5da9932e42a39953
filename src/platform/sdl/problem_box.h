#pragma once

#include <string>

namespace kelvantor {

// Tells of a problem in a box of its own, which needs no window of the program's, and waits until
// it is dismissed. With no display it does nothing: the standard error stream must say it. An
// ending signal keeps the box from showing, or takes it away, and then this returns false.
bool ShowProblemBox(const std::string& title, const std::string& message);

}  // namespace kelvantor
