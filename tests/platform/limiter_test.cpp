#include "platform/sdl/limiter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kelvantor {
namespace {

constexpr int RATE = 44100;
constexpr std::size_t STEREO = 2;

// Interleaved stereo frames: `left` and `right` say each channel's sample at a time in seconds.
using Wave = std::function<float(double)>;
std::vector<float> Frames(double seconds, const Wave& left, const Wave& right) {
  std::vector<float> samples;
  for (int frame = 0; frame < seconds * RATE; ++frame) {
    samples.push_back(left(static_cast<double>(frame) / RATE));
    samples.push_back(right(static_cast<double>(frame) / RATE));
  }
  return samples;
}

Wave Tone(double level, double hertz) {
  return [=](double t) {
    return static_cast<float>(level * std::sin(2 * std::numbers::pi * hertz * t));
  };
}
Wave Sum(const std::vector<Wave>& waves) {
  return [=](double t) {
    float sum = 0;
    for (const Wave& wave : waves) sum += wave(t);
    return sum;
  };
}
Wave During(double from, double to, const Wave& wave) {
  return [=](double t) { return t >= from && t < to ? wave(t) : 0.0F; };
}

// Limits the frames as the mixer would, a buffer of `block` frames at a time.
std::vector<float> Limited(std::vector<float> samples, std::size_t block = 1024) {
  Limiter limiter(STEREO, RATE);
  for (std::size_t at = 0; at < samples.size(); at += block * STEREO) {
    const std::size_t size = std::min(block * STEREO, samples.size() - at);
    limiter.Process(std::span(samples).subspan(at, size));
  }
  return samples;
}

float Loudest(const std::vector<float>& samples, std::size_t from = 0) {
  float loudest = 0;
  for (std::size_t at = from; at < samples.size(); ++at)
    loudest = std::max(loudest, std::abs(samples[at]));
  return loudest;
}

constexpr std::size_t DELAY = Limiter::LATENCY * STEREO;

TEST(Limiter, PassesWhatStaysUnderTheCeilingUntouchedButLate) {
  const std::vector<float> in = Frames(0.5, Tone(Limiter::CEILING, 440), Tone(0.3, 97));
  const std::vector<float> out = Limited(in);
  ASSERT_EQ(out.size(), in.size());
  EXPECT_EQ(Loudest(std::vector(out.begin(), out.begin() + DELAY)), 0);
  for (std::size_t at = DELAY; at < out.size(); ++at) ASSERT_EQ(out[at], in[at - DELAY]) << at;
}

// A quiet tune under overloads of several kinds: each is held to the ceiling, and a second after
// the last of them the tune comes through as it went in.
TEST(Limiter, HoldsOverloadsToTheCeilingAndThenLetsGo) {
  const Wave tune = Tone(0.4, 330);
  struct Case {
    std::string name;
    Wave left, right;
  } cases[] = {
      {"a blow on the tune", Sum({tune, During(0.2, 0.25, Tone(0.85, 150))}), tune},
      {"four effects at once",
       Sum({tune,
            During(0.2, 0.6,
                   Sum({Tone(0.45, 220), Tone(0.45, 221), Tone(0.45, 660), Tone(0.45, 1320)}))}),
       Sum({tune, During(0.2, 0.6, Tone(1.6, 220))})},
      {"a single sample at four times full scale",
       Sum({tune, [](double t) { return std::abs(t - 0.3) < 0.5 / RATE ? 4.0F : 0.0F; }}), tune},
      {"a square wave", tune,
       Sum({tune, During(0.1, 0.4,
                         [](double t) {
                           return std::sin(2 * std::numbers::pi * 80 * t) > 0 ? 1.2F : -1.2F;
                         })})},
  };
  for (const Case& c : cases) {
    const std::vector<float> in = Frames(1.8, c.left, c.right);
    const std::vector<float> out = Limited(in);
    EXPECT_GT(Loudest(in), 1.2F) << c.name;
    EXPECT_LE(Loudest(out), Limiter::CEILING) << c.name;
    float error = 0;
    for (std::size_t at = 1.6 * RATE * STEREO; at < out.size(); ++at) {
      error = std::max(error, std::abs(out[at] - in[at - DELAY]));
    }
    EXPECT_LT(error, 1e-3F) << c.name;
  }
}

// A level that steps up past the ceiling shows the gain directly: it must glide, never jump, and
// turn both channels down alike so that the sound stays where it was.
TEST(Limiter, GlidesDownAheadOfAnOverloadOnEveryChannelAlike) {
  const auto level = [](float low, float high) {
    return [=](double t) { return t >= 0.2 && t < 0.3 ? high : low; };
  };
  const std::vector<float> in = Frames(0.6, level(0.5F, 1.5F), level(-0.25F, -0.75F));
  const std::vector<float> out = Limited(in);
  float largestStep = 0, previous = 1;
  for (std::size_t at = DELAY; at < out.size(); at += STEREO) {
    const float left = out[at] / in[at - DELAY], right = out[at + 1] / in[at + 1 - DELAY];
    ASSERT_NEAR(left, right, 1e-6F) << at;
    largestStep = std::max(largestStep, std::abs(left - previous));
    previous = left;
  }
  EXPECT_LE(Loudest(out), Limiter::CEILING);
  EXPECT_LE(largestStep, 1.0F / Limiter::RAMP);
}

TEST(Limiter, GivesTheSameSoundWhateverTheBuffersItComesIn) {
  const std::vector<float> in =
      Frames(0.5, Sum({Tone(0.5, 300), During(0.1, 0.2, Tone(1.5, 120))}), Tone(0.7, 500));
  const std::vector<float> whole = Limited(in, in.size());
  for (std::size_t block : {1, 7, 87, 88, 89, 1024}) EXPECT_EQ(Limited(in, block), whole) << block;
}

}  // namespace
}  // namespace kelvantor
