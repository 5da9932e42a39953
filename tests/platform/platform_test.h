/*
 * Gives tests a whole application on headless devices, moved on one step at a time. Pointer events
 * are pushed to the canvas and handled by the steps that follow, while actions report what
 * happened through a shared log.
 */
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/application.h"
#include "support/headless_devices.h"

namespace kelvantor {

using testing::ElementsAre;
using testing::IsEmpty;

// An application with no game in it.
class PlatformTest : public testing::Test {
 protected:
  using Kind = PointerEvent::Kind;

  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) devices.Step(app);
  }
  void Point(Kind kind, Vec2 position, float notches = 0) {
    app.canvas.Push({kind, position, notches});
    Step();
  }
  // Takes two steps, which a test that counts steps must allow for.
  void Tap(Vec2 position) {
    Point(Kind::Down, position);
    Point(Kind::Up, position);
  }

  // An action that writes to the log.
  auto Note(const std::string& text) {
    return [this, text] { log.push_back(text); };
  }
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

  std::vector<std::string> log;
  // Must stay above the application, which is constructed from it and destroyed before it.
  HeadlessDevices devices;
  Application app{devices};
  Widget& screen = app.canvas.Content();
};

}  // namespace kelvantor
