/*
 * Stands in for the devices of a real machine, so that a test can see and steer what the game
 * does. Each Step moves the clock, answers the links that have fallen due and then steps the
 * application, which therefore sees both. Sounds, music and links are noted in public fields; a
 * video runs until the test calls EndVideo.
 */
#include "support/headless_devices.h"

#include <utility>
#include <vector>

namespace kelvantor {

HeadlessDevices::HeadlessDevices() {
  // The clock holds a pointer to this object, so the destructor must take it away.
  DateTime::SetClock([this] { return now; });
}

HeadlessDevices::~HeadlessDevices() { DateTime::SetClock({}); }

void HeadlessDevices::Step(Application& app) {
  now.milliseconds += 1000 / STEPS_PER_SECOND;
  AnswerLinks();
  app.Step();
}

void HeadlessDevices::OpenUrl(const std::string& url, std::function<void(bool opened)> onAnswer) {
  links.push_back(url);
  linkAnswers.push_back({.stepsLeft = linkAnswerSteps, .onAnswer = std::move(onAnswer)});
}

// As on a desktop, an answer may open another link.
void HeadlessDevices::AnswerLinks() {
  // The answers are called after the list has been gone through, because one may call OpenUrl and
  // add to it.
  std::vector<std::function<void(bool)>> due;
  std::erase_if(linkAnswers, [&](LinkAnswer& answer) {
    if (--answer.stepsLeft > 0) return false;
    due.push_back(std::move(answer.onAnswer));
    return true;
  });
  for (const auto& onAnswer : due) onAnswer(linksOpen);
}

void HeadlessDevices::Play(int channel, std::string_view clip, bool loop, float /*pitch*/) {
  if (channel == MUSIC_CHANNEL) {
    music = clip;
    musicLoops = loop;
  } else {
    sounds.emplace_back(clip);
  }
}

void HeadlessDevices::Show(std::string_view /*placement*/,
                           std::function<void(ShowResult)> onResult) {
  ++videosShown;
  playingVideo = std::move(onResult);
}

// Cleared before the callback runs, so that the callback can show another video. With none
// playing, calling the empty function throws.
void HeadlessDevices::EndVideo(ShowResult result) { std::exchange(playingVideo, nullptr)(result); }

}  // namespace kelvantor
