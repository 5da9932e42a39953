#pragma once

namespace kelvantor {

// While it lives, a broken connection to the X display calls `onLoss` in place of the X library's
// own ending of the program, which would end it there and then. `onLoss` must not return: the
// library can go on with no display, and it is called from deep inside a drawing or an event call.
class DisplayLossHandler {
 public:
  using Handler = void (*)();

  explicit DisplayLossHandler(Handler onLoss);
  ~DisplayLossHandler();
  DisplayLossHandler(const DisplayLossHandler&) = delete;
  DisplayLossHandler& operator=(const DisplayLossHandler&) = delete;
};

}  // namespace kelvantor
