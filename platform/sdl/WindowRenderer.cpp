/*
 * Opens the window and settles, at construction, which of two executors draws into it for good:
 * afterwards either executor or software is set, and the later methods branch on software. A frame
 * begins by asking for the current pixel size and ends by drawing the recorded list and showing
 * it. In software the list is rasterised into the window's surface, or into a staging surface that
 * is then copied across.
 */
#include "platform/sdl/WindowRenderer.h"

#include <stdexcept>

#include <SDL.h>

#include "platform/log/Log.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SdlDrawExecutor.h"
#include "platform/sdl/SdlVideo.h"
#include "platform/sdl/SoftwareDrawExecutor.h"
#include "platform/sdl/WindowDrawingChoice.h"

namespace mg {

struct WindowRenderer::Impl {
  bool videoStarted = false;
  SDL_Window* window = nullptr;
  // Accelerated: SDL's renderer and the executor feeding it.
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlDrawExecutor> executor;
  // Software: our rasteriser into the window's surface, through ARGB pixels of our own when
  // the surface's format is not one the rasteriser writes.
  std::unique_ptr<SoftwareDrawExecutor> software;
  SDL_Surface* staging = nullptr;
  bool surfaceFailed = false;

  // The executor goes before the renderer it was built on, the renderer before its window, and the
  // window before video stops. The steps are guarded because a constructor that throws halfway
  // also ends up here, through impl_.
  ~Impl() {
    executor.reset();
    if (staging) SDL_FreeSurface(staging);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SdlVideo::Quit();
  }

  // The window's surface, made again by SDL after a resize; null (logged once) when it fails.
  SDL_Surface* Surface() {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface && !surfaceFailed) LogErrorF("the game window's surface could not be had: {}", SDL_GetError());
    // A success clears the flag, so a row of failing frames logs once but a new failure after a
    // recovery is logged again.
    surfaceFailed = surface == nullptr;
    return surface;
  }

  // Where the rasteriser writes this frame: the surface itself when its words are 0x??RRGGBB.
  static bool Direct(const SDL_Surface* surface) {
    // RGB888 has the same layout with its top byte unused, so the rasteriser's words fit it as
    // they are.
    const Uint32 format = surface->format->format;
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
  }
  SDL_Surface* Target(SDL_Surface* surface) {
    if (Direct(surface)) return surface;
    // Reused from frame to frame until the window's size changes: going from 540x960 to 600x960
    // frees it and makes another. When that fails staging is null, which DrawSoftware and
    // ReadPixel both check.
    if (!staging || staging->w != surface->w || staging->h != surface->h) {
      if (staging) SDL_FreeSurface(staging);
      staging = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_ARGB8888);
      // SDL blends surfaces that have alpha by default; the copy to the window must replace the
      // old frame, not mix with it.
      if (staging) SDL_SetSurfaceBlendMode(staging, SDL_BLENDMODE_NONE);
    }
    return staging;
  }

  // A frame that cannot be drawn is skipped and counts as 0 commands.
  int DrawSoftware(const DrawList& list) {
    SDL_Surface* surface = Surface();
    if (!surface) return 0;
    SDL_Surface* target = Target(surface);
    if (!target || SDL_LockSurface(target) != 0) return 0;
    const int drawn = software->Draw(list, static_cast<uint32_t*>(target->pixels), {target->w, target->h}, target->pitch);
    // SDL does not blit a locked surface, so the unlock has to come before the copy.
    SDL_UnlockSurface(target);
    if (target != surface) SDL_BlitSurface(target, nullptr, surface, nullptr);
    SDL_UpdateWindowSurface(window);
    return drawn;
  }
};

WindowRenderer::WindowRenderer(const WindowOptions& options, const RenderSettings& settings)
    : WindowRenderer(options, settings, std::make_shared<FontLibrary>(settings)) {}

// The base class and whichever executor is made share this one font library.
WindowRenderer::WindowRenderer(const WindowOptions& options, const RenderSettings& settings,
                               std::shared_ptr<FontLibrary> fonts)
    : Renderer(fonts), impl_(std::make_unique<Impl>()) {
  std::string error;
  if (!SdlVideo::Init(false, error)) throw std::runtime_error(error);
  // Set as soon as video runs, so that a throw further down still stops it.
  impl_->videoStarted = true;
  Uint32 flags = SDL_WINDOW_SHOWN | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
  impl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.size.x, options.size.y, flags);
  if (!impl_->window) throw std::runtime_error(std::string("the game window could not be opened: ") + SDL_GetError());
  if (ChooseWindowDrawing(settings.windowDrawing) == WindowDrawing::Accelerated) {
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, rendererFlags);
    if (impl_->renderer) {
      impl_->executor = std::make_unique<SdlDrawExecutor>(impl_->renderer, *fonts);
      // Leaving here keeps software null, which is how the other methods know the accelerated
      // path.
      return;
    }
    LogWarningF("no accelerated renderer ({}); drawing in software", SDL_GetError());
  }
  // Without this SDL backs the window's surface with a texture of an accelerated renderer,
  // which on a machine without a card loads the GL driver after all.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Must follow the hint, which SDL consults when it first makes the surface. Asking now also
  // turns a window without a surface into a construction error.
  if (!impl_->Surface())
    throw std::runtime_error(std::string("no surface to draw the game window in: ") + SDL_GetError());
  impl_->software = std::make_unique<SoftwareDrawExecutor>(std::move(fonts));
}

WindowRenderer::~WindowRenderer() = default;

uint32_t WindowRenderer::WindowId() const { return SDL_GetWindowID(impl_->window); }

std::string WindowRenderer::BackendName() const {
  if (impl_->software) return "software";
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(impl_->renderer, &info) != 0 || !info.name) return "";
  return info.name;
}

void WindowRenderer::SetTitle(const std::string& title) { SDL_SetWindowTitle(impl_->window, title.c_str()); }

// Reads where the frame was rasterised, so with staging in use the colour is the one before
// conversion to the window's format. From an RGB888 surface SDL reports alpha as 255.
Color32 WindowRenderer::ReadPixel(int x, int y) const {
  if (!impl_->software) return {};
  SDL_Surface* surface = SDL_GetWindowSurface(impl_->window);
  if (!surface) return {};
  SDL_Surface* from = impl_->Direct(surface) ? surface : impl_->staging;
  if (!from || x < 0 || y < 0 || x >= from->w || y >= from->h) return {};
  // Rows may be padded beyond four bytes a pixel, so the row is found by pitch in bytes before x
  // counts words.
  const auto* row = static_cast<const uint8_t*>(from->pixels) + size_t(y) * size_t(from->pitch);
  const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
  Color32 c;
  SDL_GetRGBA(pixel, from->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

glm::ivec2 WindowRenderer::BackendBeginFrame() {
  glm::ivec2 size{0};
  if (impl_->software) {
    // The surface follows a resize; the frame is recorded for the pixels it has.
    if (SDL_Surface* surface = impl_->Surface()) return {surface->w, surface->h};
    SDL_GetWindowSize(impl_->window, &size.x, &size.y);
    return size;
  }
  if (SDL_GetRendererOutputSize(impl_->renderer, &size.x, &size.y) != 0) SDL_GetWindowSize(impl_->window, &size.x, &size.y);
  return size;
}

// DrawSoftware shows its own frame; the accelerated path presents here, and with vsync on that
// call may wait for the display.
int WindowRenderer::BackendEndFrame(const DrawList& list) {
  if (impl_->software) return impl_->DrawSoftware(list);
  int calls = impl_->executor->Draw(list);
  SDL_RenderPresent(impl_->renderer);
  return calls;
}

bool WindowRenderer::BackendLoadImage(ImageId image, const std::string& path, glm::ivec2& size) {
  return impl_->software ? impl_->software->LoadImage(image, path, size) : impl_->executor->LoadImage(image, path, size);
}

}  // namespace mg
