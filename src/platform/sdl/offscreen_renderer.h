#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/draw_list.h"

namespace kelvantor {

// Draws exactly as a window of that many pixels does without a GPU, but needs no display.
class OffscreenRenderer {
 public:
  OffscreenRenderer(int width, int height);
  ~OffscreenRenderer();

  // Repaints only what differs from the list before.
  void Draw(const DrawList& list);

  void SavePng(const std::filesystem::path& path) const;
  std::vector<std::uint32_t> Pixels() const;  // 0xRRGGBB, row after row

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace kelvantor
