#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/color.h"
#include "platform/sdl/handles.h"

namespace kelvantor {

// 0xAARRGGBB; the colour is not multiplied by the alpha.
using Pixel = std::uint32_t;
inline constexpr Pixel WHITE_PIXEL = 0xFFFFFFFF;

constexpr std::uint8_t Alpha(Pixel pixel) { return pixel >> 24; }
Pixel ToPixel(Color color);

// `top` laid over `bottom`.
Color Over(Color top, Color bottom);

// Pixels in memory, row after row.
struct Raster {
  Raster(int width, int height)
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}
  explicit Raster(SDL_Surface& surface);

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  int width;
  int height;
  std::vector<Pixel> pixels;
  SDL_Point offset{};  // of its corner from the point at which it is drawn
};

// A raster handed over to the renderer.
struct Texture {
  Texture(SDL_Renderer& target, const Raster& raster);

  std::size_t Bytes() const { return sizeof(Pixel) * area.w * area.h; }

  SDL_Rect area;
  SDL_Point offset;
  bool opaque;
  Handle<SDL_Texture, SDL_DestroyTexture> handle;
};

using SharedTexture = std::shared_ptr<const Texture>;

// Keeps the most recently used textures within a budget of bytes.
template <class Key>
class TextureCache {
 public:
  TextureCache(SDL_Renderer& target, std::size_t budget) : target(&target), budget(budget) {}

  template <class Rasterise>
  SharedTexture Get(const Key& key, Rasterise rasterise) {
    auto found = entries.find(key);
    if (found == entries.end()) {
      found = entries.emplace(key, Entry{std::make_shared<Texture>(*target, rasterise())}).first;
      bytes += found->second.texture->Bytes();
    }
    found->second.lastUsed = frame;
    return found->second.texture;
  }

  // What this frame used stays even beyond the budget, as the next would only make it again.
  void EndFrame() {
    while (bytes > budget) {
      const auto oldest = std::ranges::min_element(
          entries, {}, [](const auto& entry) { return entry.second.lastUsed; });
      if (oldest->second.lastUsed == frame) break;
      bytes -= oldest->second.texture->Bytes();
      entries.erase(oldest);
    }
    ++frame;
  }

 private:
  struct Entry {
    SharedTexture texture;
    std::uint64_t lastUsed = 0;
  };

  SDL_Renderer* target;
  std::size_t budget;
  std::map<Key, Entry> entries;
  std::size_t bytes = 0;
  std::uint64_t frame = 0;
};

}  // namespace kelvantor
