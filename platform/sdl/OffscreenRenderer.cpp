/*
 * Renders frames into a 32-bit ARGB surface held in memory and reads them back. The constructor
 * makes the surface and a SoftwareDrawExecutor; BackendBeginFrame reports the surface's size, and
 * BackendEndFrame hands its pixels, size and pitch to the executor together with the draw list.
 * ReadPixel, ReadPixels and SavePng work on that same surface, so they see whatever the last
 * executed draw list left there.
 */
#include "platform/sdl/OffscreenRenderer.h"

#include <stdexcept>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/log/Log.h"
#include "platform/render/SoftwareRasterizer.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SdlImages.h"
#include "platform/sdl/SoftwareDrawExecutor.h"

namespace mg {

struct OffscreenRenderer::Impl {
  SDL_Surface* surface = nullptr;
  std::unique_ptr<SoftwareDrawExecutor> executor;

  // Impl owns the raw surface. If the constructor throws after impl_ is built, this still runs,
  // hence the null check.
  ~Impl() {
    if (surface) SDL_FreeSurface(surface);
  }
};

OffscreenRenderer::OffscreenRenderer(glm::ivec2 size, const RenderSettings& settings)
    : OffscreenRenderer(size, std::make_shared<FontLibrary>(settings)) {}

OffscreenRenderer::OffscreenRenderer(glm::ivec2 size, std::shared_ptr<FontLibrary> fonts)
    : Renderer(fonts), impl_(std::make_unique<Impl>()) {
  impl_->executor = std::make_unique<SoftwareDrawExecutor>(std::move(fonts));
  if (size.x <= 0 || size.y <= 0)
    throw std::runtime_error(fmt::format("offscreen target size {}x{} is not positive", size.x, size.y));
  impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!impl_->surface)
    throw std::runtime_error(std::string("offscreen surface could not be made: ") + SDL_GetError());
  // Opaque black replaces the zeroed, transparent memory, so a read before the first frame gives
  // alpha 255.
  SoftwareRasterizer(static_cast<uint32_t*>(impl_->surface->pixels), size.x, size.y, impl_->surface->pitch)
      .Clear({0, 0, 0, 255});
}

OffscreenRenderer::~OffscreenRenderer() = default;

glm::ivec2 OffscreenRenderer::BackendBeginFrame() { return {impl_->surface->w, impl_->surface->h}; }

int OffscreenRenderer::BackendEndFrame(const DrawList& list) {
  SDL_Surface* s = impl_->surface;
  return impl_->executor->Draw(list, static_cast<uint32_t*>(s->pixels), {s->w, s->h}, s->pitch);
}

bool OffscreenRenderer::BackendLoadImage(ImageId image, const std::string& path, glm::ivec2& size) {
  return impl_->executor->LoadImage(image, path, size);
}

Color32 OffscreenRenderer::ReadPixel(int x, int y) const {
  SDL_Surface* s = impl_->surface;
  if (x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
  // Pitch counts bytes and may exceed four times the width, so the row is found in bytes first:
  // with pitch 40, row 2 starts at byte 80.
  const auto* row = static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
  uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
  Color32 c;
  SDL_GetRGBA(pixel, s->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

std::vector<Color32> OffscreenRenderer::ReadPixels() const {
  SDL_Surface* s = impl_->surface;
  std::vector<Color32> out;
  out.reserve(size_t(s->w) * size_t(s->h));
  // Pixel (x, y) ends up at index y * width + x.
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) out.push_back(ReadPixel(x, y));
  return out;
}

bool OffscreenRenderer::SavePng(const std::string& path) const {
  std::string error;
  if (!SdlImages::Init(error)) {
    LogErrorF("screenshot {} not written: {}", path, error);
    return false;
  }
  if (IMG_SavePNG(impl_->surface, path.c_str()) != 0) {
    LogErrorF("screenshot {} not written: {}", path, IMG_GetError());
    return false;
  }
  return true;
}

int OffscreenRenderer::CachedGlyphs() const { return impl_->executor->CachedGlyphs(); }

}  // namespace mg
