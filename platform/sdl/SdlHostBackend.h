#pragma once
// The host's backend on SDL: the game window (or, headless, the null renderer measuring
// with the same fonts), SDL's event queue, the mixer (or silence) and screenshots from
// the offscreen renderer. It starts SDL's video system when it opens the renderer and
// stops it when it goes, after everything it opened.
// Errors: OpenRenderer throws std::runtime_error when SDL's video or the window cannot start; sound
// falls back to silence, logged.
#include <memory>

#include "platform/host/IHostBackend.h"
#include "platform/render/RenderSettings.h"

namespace mg {

class SdlHostBackend final : public IHostBackend {
 public:
  /// A backend whose renderers use `settings` (fonts, vsync).
  explicit SdlHostBackend(const RenderSettings& settings = {});
  ~SdlHostBackend() override;
  SdlHostBackend(const SdlHostBackend&) = delete;
  SdlHostBackend& operator=(const SdlHostBackend&) = delete;

  /// As IHostBackend; throws std::runtime_error when SDL's video or the window cannot start
  /// (headless, a video system that does not start is no fault).
  std::unique_ptr<Renderer> OpenRenderer(const HostOptions& options) override;
  std::unique_ptr<IEventPump> OpenEventPump(const HostOptions& options, Input& input) override;
  std::unique_ptr<IAudio> OpenAudio(std::shared_ptr<SoundBank> bank, bool silent) override;
  /// Draws a frame of `size` offscreen and writes it as PNG; false (logged) when it cannot.
  bool WriteScreenshot(glm::ivec2 size, const std::function<void(Renderer&)>& draw,
                       const std::string& path) override;

 private:
  RenderSettings settings_;
  bool videoStarted_ = false;
};

}  // namespace mg
