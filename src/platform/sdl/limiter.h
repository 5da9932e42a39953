#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kelvantor {

// Keeps the mixed sound at or under CEILING, so that overlapping sounds never clip. It turns the
// gain down along a short ramp that ends just as an overload arrives, and back up slowly after;
// all channels share the gain. A stream that stays under the ceiling passes untouched, only
// delayed by LATENCY frames.
class Limiter {
 public:
  // -1 dBFS: the loudest that any one sound is rendered, so one alone is never turned down.
  static constexpr float CEILING = 0.891F;
  // 2 ms at 44.1 kHz: too short to hear as a dip before a blow, long enough not to click.
  static constexpr std::size_t RAMP = 88;
  static constexpr std::size_t LATENCY = RAMP;

  Limiter(int channels, int rate);

  // Interleaved frames, limited in place.
  void Process(std::span<float> samples);

 private:
  void Limit(std::span<float> frame);
  float LowestAhead(float need);
  float Release(float lowestAhead);
  float Ramp(float releasedGain);

  std::size_t channels;
  float recovery;  // the share of the way back to full gain that each frame makes up

  // Rings indexed by the count of frames taken.
  std::uint64_t frames = 0;
  std::vector<float> delayed;   // the last LATENCY frames of input
  std::vector<float> needed;    // the gains that the last RAMP + 1 frames need
  std::vector<float> released;  // the last RAMP gains after release
  float lowest = 1;             // the least in `needed`
  float envelope = 1;           // the latest in `released`
  double releasedSum = RAMP;
};

}  // namespace kelvantor
