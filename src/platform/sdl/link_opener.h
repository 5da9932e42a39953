#pragma once

#include <string>

namespace kelvantor {

// Hands a link to the desktop's opener and waits a moment for its answer. Returns why the link
// did not open, or nothing when it did. An opener still at work after that moment is taken to
// have found a browser, which some run in their place until it closes.
std::string OpenOnDesktop(const std::string& url);

}  // namespace kelvantor
