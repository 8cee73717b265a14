#pragma once
// Draws a recorded frame into 32-bit ARGB memory with our own scanline rasteriser: the
// offscreen target's drawing and the software window's, so a screenshot and the window show
// the same pixels. Glyphs are rasterised once and kept; an outlined label is put together
// once and drawn as one image; a run of one-colour triangles that tiles a convex polygon
// fills as that polygon. Internal to the SDL backends.
// Errors: none thrown; an image that cannot be loaded or converted is logged and not drawn.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/DrawList.h"

namespace mg {

class FontLibrary;

class SoftwareDrawExecutor {
 public:
  /// Draws text with `fonts` (not null).
  explicit SoftwareDrawExecutor(std::shared_ptr<FontLibrary> fonts);
  ~SoftwareDrawExecutor();
  SoftwareDrawExecutor(const SoftwareDrawExecutor&) = delete;
  SoftwareDrawExecutor& operator=(const SoftwareDrawExecutor&) = delete;

  /// Clears `pixels` (0xAARRGGBB words of `size`, rows pitchBytes apart, owned by the caller)
  /// and draws the sorted frame into them; the number of commands drawn.
  int Draw(const DrawList& list, uint32_t* pixels, glm::ivec2 size, int pitchBytes);
  /// Reads a PNG (or any format SDL_image reads) as `image`; false, logged, when it cannot.
  bool LoadImage(ImageId image, const std::string& path, glm::ivec2& size);
  /// Number of glyphs rasterised so far (each is drawn from then on from the cache).
  int CachedGlyphs() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace mg
