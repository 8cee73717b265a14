#pragma once
// A software renderer drawing into a memory surface (an SDL_Surface, so screenshots
// go out through SDL_image): no display needed. Used for the headless run's screenshot
// and for pixel tests. Pixels are read back after EndFrame.
//
// Triangles are filled by our own scanline rasteriser (SoftwareDrawExecutor, which the
// software window shares) rather than SDL's software renderer: it is several times faster
// on the many small triangles of round shapes, and it keeps additive blending on
// axis-aligned quads.
// Errors: construction throws std::runtime_error naming the cause; SavePng returns false and logs.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"

namespace mg {

class FontLibrary;

class OffscreenRenderer final : public Renderer {
 public:
  /// A target of the given size; throws std::runtime_error naming the cause if SDL fails.
  explicit OffscreenRenderer(glm::ivec2 size, const RenderSettings& settings = {});
  /// The same, drawing text with fonts already open elsewhere (not null).
  OffscreenRenderer(glm::ivec2 size, std::shared_ptr<FontLibrary> fonts);
  ~OffscreenRenderer() override;

  /// The colour of one pixel of the last frame; transparent black outside the target.
  Color32 ReadPixel(int x, int y) const;
  /// All pixels of the last frame, row by row from the top.
  std::vector<Color32> ReadPixels() const;
  /// Writes the last frame as a PNG; false with a logged error when it cannot.
  bool SavePng(const std::string& path) const;
  /// Number of glyphs rasterised so far (each is drawn from then on from the cache).
  int CachedGlyphs() const;

 protected:
  glm::ivec2 BackendBeginFrame() override;
  int BackendEndFrame(const DrawList& list) override;
  bool BackendLoadImage(ImageId image, const std::string& path, glm::ivec2& size) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace mg
