// Kept apart: the X library's header defines names, None and Status among them, as macros.

#include "platform/sdl/display_loss.h"

#include <X11/Xlib.h>

namespace kelvantor {
namespace {

DisplayLossHandler::Handler handler = nullptr;
XIOErrorHandler before = nullptr;

int OnIoError(Display* /*display*/) {
  handler();
  return 0;  // never reached
}

}  // namespace

DisplayLossHandler::DisplayLossHandler(Handler onLoss) {
  handler = onLoss;
  before = XSetIOErrorHandler(OnIoError);
}

DisplayLossHandler::~DisplayLossHandler() {
  XSetIOErrorHandler(before);
  handler = nullptr;
}

}  // namespace kelvantor
