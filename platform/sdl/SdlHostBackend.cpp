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
  // A headless run opens no window and pumps no events: fonts, image files and the software
  // screenshots need none of SDL's video, and starting it loads and sets up the display, input
  // and desktop-bus code for nothing.
  if (options.headless)
    return std::make_unique<NullRenderer>(options.size, std::make_shared<FontLibrary>(settings_),
                                          std::make_shared<SdlImageLoader>());
  if (!videoStarted_) {
    std::string error;
    videoStarted_ = SdlVideo::Init(false, error);
    if (!videoStarted_) throw std::runtime_error("Cannot start the video system: " + error);
  }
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
