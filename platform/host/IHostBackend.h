#pragma once
// What the host needs from the machine it runs on: a target to draw frames into, the
// window's events, a sound output and screenshots. The game's backend is SDL's
// (platform/sdl/SdlHostBackend), chosen by the composition that makes the host, so the
// host and everything it runs build and test without it. Opening the renderer throws
// std::runtime_error naming the cause; the other calls never throw.
// Errors: OpenRenderer throws std::runtime_error naming the cause; the other calls never throw (a
// screenshot returns false and logs).
#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/audio/IAudio.h"
#include "platform/host/HostOptions.h"
#include "platform/host/IEventPump.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"

namespace mg {

class SoundBank;

class IHostBackend {
 public:
  virtual ~IHostBackend() = default;

  /// The renderer frames are drawn with: the game window, or for a headless run a target
  /// that draws nothing but measures text as the window would. Called once, first.
  virtual std::unique_ptr<Renderer> OpenRenderer(const HostOptions& options) = 0;
  /// The window's events, feeding pointer input into `input`; null for a headless run.
  virtual std::unique_ptr<IEventPump> OpenEventPump(const HostOptions& options, Input& input) = 0;
  /// The sound output; never fails: with no device, or when `silent`, one that plays nothing.
  virtual std::unique_ptr<IAudio> OpenAudio(std::shared_ptr<SoundBank> bank, bool silent) = 0;
  /// Draws one frame of `size` offscreen through `draw` and writes it to `path` as a PNG;
  /// false with a logged error when it cannot.
  virtual bool WriteScreenshot(glm::ivec2 size, const std::function<void(Renderer&)>& draw,
                               const std::string& path) = 0;
};

}  // namespace mg
