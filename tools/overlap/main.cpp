// Adds clips together as the mixer does, and prints the peak of their sum before and after the
// mixer's limiter.
//
// Usage: kelvantor_overlap VOLUME FILE [VOLUME FILE]...
// Each FILE holds stereo frames at 44.1 kHz as raw 32-bit floats, and starts when the others do.
// VOLUME is a setting from 0 to 1, as the options give it.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/limiter.h"
#include "platform/strings.h"
#include "usage.h"

namespace kelvantor {
namespace {

constexpr int RATE = 44100;
constexpr int STEREO = 2;
constexpr std::size_t BUFFER_FRAMES = 1024;

std::vector<float> Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(Cat("cannot read ", path));
  const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::copy(bytes.begin(), bytes.begin() + samples.size() * sizeof(float),
            reinterpret_cast<char*>(samples.data()));
  return samples;
}

// The mixer's channels play at whole steps of 1/128, and SDL scales each sample by its step.
float Gain(const std::string& setting) {
  const float volume = std::clamp(std::stof(setting), 0.0F, 1.0F);
  return static_cast<float>(std::lround(volume * 128)) / 128;
}

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Print(const char* stage, float peak) {
  std::printf("%-22s %7.2f dBFS  (%.3f)\n", stage, 20 * std::log10(peak), peak);
}

void Measure(int count, char** arguments) {
  std::vector<float> sum;
  for (int at = 0; at + 1 < count; at += 2) {
    const float gain = Gain(arguments[at]);
    const std::vector<float> clip = Read(arguments[at + 1]);
    sum.resize(std::max(sum.size(), clip.size()));
    for (std::size_t sample = 0; sample < clip.size(); ++sample) sum[sample] += clip[sample] * gain;
  }
  Print("peak of the sum", Peak(sum));

  // The limiter holds back its last frames, so silence follows to bring them out.
  sum.resize(sum.size() + Limiter::LATENCY * STEREO);
  Limiter limiter(STEREO, RATE);
  for (std::size_t at = 0; at < sum.size(); at += BUFFER_FRAMES * STEREO) {
    limiter.Process(std::span(sum).subspan(at, std::min(BUFFER_FRAMES * STEREO, sum.size() - at)));
  }
  Print("peak after the limiter", Peak(sum));
}

}  // namespace
}  // namespace kelvantor

int main(int argc, char** argv) {
  constexpr std::string_view USAGE =
      "usage: kelvantor_overlap VOLUME FILE [VOLUME FILE]...\n"
      "Adds raw clips as the mixer does, and prints the peak before and after its limiter.";
  if (const auto code = kelvantor::tools::AnswerOptions(argc, argv, USAGE)) return *code;
  if (argc < 3 || argc % 2 == 0) {
    std::fprintf(stderr, "%s\n", USAGE.data());
    return 2;
  }
  try {
    kelvantor::Measure(argc - 1, argv + 1);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kelvantor_overlap: %s\n", error.what());
    return 1;
  }
}
