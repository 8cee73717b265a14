#include "platform/sdl/WindowRenderer.h"

#include <stdexcept>

#include <SDL.h>

#include "platform/log/Log.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SdlDrawExecutor.h"
#include "platform/sdl/SdlVideo.h"

namespace mg {

struct WindowRenderer::Impl {
  bool videoStarted = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlDrawExecutor> executor;

  ~Impl() {
    executor.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SdlVideo::Quit();
  }
};

WindowRenderer::WindowRenderer(const WindowOptions& options, const RenderSettings& settings)
    : WindowRenderer(options, settings, std::make_shared<FontLibrary>(settings)) {}

WindowRenderer::WindowRenderer(const WindowOptions& options, const RenderSettings& settings,
                               std::shared_ptr<FontLibrary> fonts)
    : Renderer(fonts), impl_(std::make_unique<Impl>()) {
  std::string error;
  if (!SdlVideo::Init(false, error)) throw std::runtime_error(error);
  impl_->videoStarted = true;
  Uint32 flags = SDL_WINDOW_SHOWN | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
  impl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.size.x, options.size.y, flags);
  if (!impl_->window) throw std::runtime_error(std::string("the game window could not be opened: ") + SDL_GetError());
  if (!options.software) {
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, rendererFlags);
    if (!impl_->renderer) LogWarningF("no accelerated renderer ({}); drawing in software", SDL_GetError());
  }
  if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl_->renderer)
    throw std::runtime_error(std::string("no renderer for the game window: ") + SDL_GetError());
  impl_->executor = std::make_unique<SdlDrawExecutor>(impl_->renderer, *fonts);
}

WindowRenderer::~WindowRenderer() = default;

uint32_t WindowRenderer::WindowId() const { return SDL_GetWindowID(impl_->window); }

std::string WindowRenderer::BackendName() const {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(impl_->renderer, &info) != 0 || !info.name) return "";
  return info.name;
}

void WindowRenderer::SetTitle(const std::string& title) { SDL_SetWindowTitle(impl_->window, title.c_str()); }

glm::ivec2 WindowRenderer::BackendBeginFrame() {
  glm::ivec2 size{0};
  if (SDL_GetRendererOutputSize(impl_->renderer, &size.x, &size.y) != 0) SDL_GetWindowSize(impl_->window, &size.x, &size.y);
  return size;
}

int WindowRenderer::BackendEndFrame(const DrawList& list) {
  int calls = impl_->executor->Draw(list);
  SDL_RenderPresent(impl_->renderer);
  return calls;
}

bool WindowRenderer::BackendLoadImage(ImageId image, const std::string& path, glm::ivec2& size) {
  return impl_->executor->LoadImage(image, path, size);
}

}  // namespace mg
