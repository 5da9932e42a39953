#pragma once

namespace kelvantor {

// The player's options.
struct ConfigData {
  void Fields(auto& field) {
    field("minimap", minimap);
    field("turnAround", turnAround);
    field("skillMessage", skillMessage);
    field("cameraReset", cameraReset);
    field("bgmVolume", bgmVolume);
    field("seVolume", seVolume);
  }
  bool operator==(const ConfigData&) const = default;

  bool minimap = true;
  bool turnAround = true;    // face a neighbour that lands a hit
  bool skillMessage = true;  // log skills taking and losing effect
  bool cameraReset = true;   // opening the menu brings a dragged view back
  float bgmVolume = 0.5F;
  float seVolume = 0.5F;
};

}  // namespace kelvantor
