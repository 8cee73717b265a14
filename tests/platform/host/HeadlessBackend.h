#pragma once
// A host backend for tests: no window, no sound, text measured by the fake metrics.
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/SilentAudio.h"
#include "platform/host/IHostBackend.h"
#include "platform/render/NullRenderer.h"
#include "tests/platform/render/FakeFontMetrics.h"

namespace mg::test {

// No window, no sound: what the frame loop needs and nothing of a real backend. Screenshots
// are drawn into a null renderer and kept for the test to read.
class HeadlessBackend final : public IHostBackend {
 public:
  explicit HeadlessBackend(std::unique_ptr<NullRenderer>* screenshot = nullptr) : screenshot_(screenshot) {}

  std::unique_ptr<Renderer> OpenRenderer(const HostOptions& options) override {
    return std::make_unique<NullRenderer>(options.size, FakeFonts());
  }
  std::unique_ptr<IEventPump> OpenEventPump(const HostOptions&, Input&) override { return nullptr; }
  std::unique_ptr<IAudio> OpenAudio(std::shared_ptr<SoundBank> bank, bool) override {
    return std::make_unique<SilentAudio>(std::move(bank));
  }
  bool WriteScreenshot(glm::ivec2 size, const std::function<void(Renderer&)>& draw, const std::string&) override {
    if (!screenshot_) return false;
    *screenshot_ = std::make_unique<NullRenderer>(size, FakeFonts());
    draw(**screenshot_);
    return true;
  }

 private:
  std::unique_ptr<NullRenderer>* screenshot_;
};

inline std::unique_ptr<IHostBackend> Headless() { return std::make_unique<HeadlessBackend>(); }

}  // namespace mg::test
