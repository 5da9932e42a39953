#include "platform/sdl/limiter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kelvantor {
namespace {

// How fast the gain comes back after an overload: a tenth of a second to go two thirds of the way.
constexpr float RELEASE_SECONDS = 0.1F;

}  // namespace

Limiter::Limiter(int channels, int rate)
    : channels(channels),
      recovery(1 - std::exp(-1 / (RELEASE_SECONDS * static_cast<float>(rate)))),
      delayed(LATENCY * channels),
      needed(RAMP + 1, 1),
      released(RAMP, 1) {}

void Limiter::Process(std::span<float> samples) {
  for (std::size_t at = 0; at + channels <= samples.size(); at += channels) {
    Limit(samples.subspan(at, channels));
  }
}

// The frame that leaves is the one that came in LATENCY frames ago. Its gain is the mean of the
// last RAMP released gains, and each of those is at most what every frame in the RAMP + 1 after
// it needs; this frame is among those of every one, so the mean is at most what it needs.
void Limiter::Limit(std::span<float> frame) {
  float loudest = 0;
  for (float sample : frame) loudest = std::max(loudest, std::abs(sample));
  const float gain = Ramp(Release(LowestAhead(loudest > CEILING ? CEILING / loudest : 1)));

  float* const slot = &delayed[frames % LATENCY * channels];
  for (std::size_t channel = 0; channel < channels; ++channel) {
    const float leaving = slot[channel];
    slot[channel] = frame[channel];
    frame[channel] = std::clamp(leaving * gain, -CEILING, CEILING);  // against rounding
  }
  ++frames;
}

// The least gain needed over the frames from LATENCY ago to now.
float Limiter::LowestAhead(float need) {
  float& slot = needed[frames % needed.size()];
  const float leaving = slot;
  slot = need;
  if (need <= lowest) {
    lowest = need;
  } else if (leaving == lowest) {
    lowest = *std::min_element(needed.begin(), needed.end());
  }
  return lowest;
}

float Limiter::Release(float lowestAhead) {
  envelope = std::min(lowestAhead, envelope + (1 - envelope) * recovery);
  return envelope;
}

float Limiter::Ramp(float releasedGain) {
  const std::size_t at = frames % RAMP;
  // Summing afresh once a round keeps rounding errors from piling up.
  if (at == 0) releasedSum = std::accumulate(released.begin(), released.end(), 0.0);
  releasedSum += releasedGain - released[at];
  released[at] = releasedGain;
  return static_cast<float>(releasedSum / RAMP);
}

}  // namespace kelvantor
