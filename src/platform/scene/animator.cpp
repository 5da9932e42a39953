/*
 * Steps through a state's frames and writes the outcome into the sprite. Triggers and the end of a
 * pass choose the state, a step counter chooses the frame, and Show rebuilds the picture from both
 * plus the weighted layers.
 */
#include "platform/scene/animator.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/strings.h"

namespace kelvantor {
namespace {

// A state's data may say 0, which would show its first frame for ever were it not read as 1.
int StepsPerFrame(const AnimationState& state) { return std::max(1, state.stepsPerFrame); }

}  // namespace

void Animator::SetStates(std::vector<AnimationState> newStates,
                         std::vector<AnimationLayer> newLayers) {
  states = std::move(newStates);
  layers = std::move(newLayers);
  // Comes after both lists are in place, since Show reads them; while enabled, an empty list of
  // states throws here.
  Enter(0);
}

void Animator::SetTrigger(std::string_view trigger) {
  const auto found = std::ranges::find(states, trigger, &AnimationState::trigger);
  if (found == states.end()) throw std::invalid_argument(Cat("no animation trigger ", trigger));
  const auto state = static_cast<std::size_t>(found - states.begin());
  if (state != current) Enter(state);
}

void Animator::SetLayerWeight(std::string_view layer, float weight) {
  const auto found = std::ranges::find(layers, layer, &AnimationLayer::name);
  if (found == layers.end()) throw std::invalid_argument(Cat("no animation layer ", layer));
  found->weight = weight;
  Show();
}

void Animator::Advance(float deltaTime) {
  // `deltaTime` only tells whether time runs; its size does not change the pace.
  if (states.empty() || !enabled || deltaTime <= 0) return;
  const AnimationState& state = states[current];
  // Three frames of 2 steps wrap at the sixth step, so the index in Show stays within 0 to 2.
  if (++steps >= StepsPerFrame(state) * static_cast<int>(state.frames.size())) {
    steps = 0;
    if (!state.loops) current = 0;
  }
  Show();
}

void Animator::Enter(std::size_t state) {
  current = state;
  steps = 0;
  Show();
}

void Animator::Show() {
  if (!enabled) return;
  const AnimationState& state = states.at(current);
  // A state without a size keeps whatever the sprite has, even one set by an earlier state.
  sprite->size = state.size.value_or(sprite->size);
  sprite->mirrored = state.mirrored;
  sprite->badge = state.badge;
  if (state.frames.empty()) {
    sprite->picture.clear();
    return;
  }
  sprite->picture = state.frames[steps / StepsPerFrame(state)];
  for (const AnimationLayer& layer : layers) {
    if (layer.weight <= 0) continue;
    // The first tag follows '#', later ones a comma: layers "a" and "sword" turn "player/up" into
    // "player/up#a,sword".
    const bool tagged = sprite->picture.find('#') != std::string::npos;
    Append(sprite->picture, tagged ? ',' : '#', layer.tags);
  }
}

}  // namespace kelvantor
