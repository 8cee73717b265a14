#include "platform/sdl/SdlHostBackend.h"

#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/render/NullRenderer.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlVideo.h"
#include "platform/sdl/WindowRenderer.h"
#include "platform/sdl/audio/CreateAudio.h"

namespace mg {

SdlHostBackend::SdlHostBackend(const RenderSettings& settings) : settings_(settings) {}

SdlHostBackend::~SdlHostBackend() {
  if (videoStarted_) SdlVideo::Quit();
}

std::unique_ptr<Renderer> SdlHostBackend::OpenRenderer(const HostOptions& options) {
  if (!videoStarted_) {
    std::string error;
    videoStarted_ = SdlVideo::Init(options.headless, error);
    if (!videoStarted_ && !options.headless) throw std::runtime_error("Cannot start the video system: " + error);
  }
  if (options.headless)
    return std::make_unique<NullRenderer>(options.size, std::make_shared<FontLibrary>(settings_),
                                          std::make_shared<SdlImageLoader>());
  WindowOptions window;
  window.title = options.title;
  window.size = options.size;
  return std::make_unique<WindowRenderer>(window, settings_);
}

std::unique_ptr<IEventPump> SdlHostBackend::OpenEventPump(const HostOptions& options, Input& input) {
  if (options.headless) return nullptr;
  auto events = std::make_unique<SdlEventPump>(input);
  events->SetWindowSize(options.size, options.size);
  return events;
}

std::unique_ptr<IAudio> SdlHostBackend::OpenAudio(std::shared_ptr<SoundBank> bank, bool silent) {
  AudioOptions audio;
  audio.Silent = silent;
  return CreateAudio(std::move(bank), audio);
}

bool SdlHostBackend::WriteScreenshot(glm::ivec2 size, const std::function<void(Renderer&)>& draw,
                                     const std::string& path) {
  try {
    OffscreenRenderer offscreen(size, settings_);
    draw(offscreen);
    if (!offscreen.SavePng(path)) {
      LogErrorF("Could not write the screenshot '{}'", path);
      return false;
    }
    return true;
  } catch (const std::exception& error) {
    LogErrorF("Could not take a screenshot: {}", error.what());
    return false;
  }
}

}  // namespace mg
