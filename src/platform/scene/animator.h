#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/sprite.h"

namespace kelvantor {

struct AnimationState {
  std::string name;
  std::string trigger;              // enters this state from any other
  std::vector<std::string> frames;  // pictures; none shows nothing
  int stepsPerFrame = 1;
  bool loops = true;  // otherwise it returns to the idle state after the last frame
  std::optional<float> size;
  bool mirrored = false;
  std::optional<Badge> badge;
};

// While it has weight, a layer adds variant tags to every frame's picture.
struct AnimationLayer {
  std::string name;
  std::string tags;
  float weight = 0;
};

// Drives one sprite. Unknown triggers and layers throw, so that a typo cannot pass unseen.
class Animator {
 public:
  explicit Animator(Sprite& sprite) : sprite(&sprite) {}

  // The first state is the idle one.
  void SetStates(std::vector<AnimationState> newStates, std::vector<AnimationLayer> newLayers = {});

  // Takes effect at once; a trigger for the current state is dropped.
  void SetTrigger(std::string_view trigger);
  void SetLayerWeight(std::string_view layer, float weight);
  const std::string& State() const { return states.at(current).name; }

  void Advance(float deltaTime);

  // While false the animation stands still and leaves the sprite alone.
  bool enabled = true;

 private:
  void Enter(std::size_t state);
  void Show();

  Sprite* sprite;
  std::vector<AnimationState> states;
  std::vector<AnimationLayer> layers;
  std::size_t current = 0;
  int steps = 0;
};

}  // namespace kelvantor
