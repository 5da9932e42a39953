/*
 * Holds a colour as four plain floats; the arithmetic works channel by channel and clamps nothing.
 */
#pragma once

#include <cstdint>

namespace kelvantor {

// Red, green, blue and alpha, each from 0 to 1.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  // The masks drop the bits above the lowest 24, so opacity comes from `alpha` alone: 0xFF8000
  // gives r = 1, g = 128 / 255, b = 0.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) {
      return static_cast<float>((rgb >> shift) & 255) / 255;
    };
    return {channel(16), channel(8), channel(0), alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color tint) const {
    return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
  }
  bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};

}  // namespace kelvantor
