#pragma once
// Drains SDL's event queue once per frame: input goes to the feeder, a quit request
// window resizes and exposes are remembered for the host.
// Errors: none.
#include <glm/vec2.hpp>

#include "platform/host/IEventPump.h"
#include "platform/input/Input.h"
#include "platform/sdl/input/SdlInputFeeder.h"

namespace mg {

class SdlEventPump final : public IEventPump {
 public:
  /// Feeds `input`, which must outlive the pump. Main thread, where SDL was started.
  explicit SdlEventPump(Input& input) : feeder_(input) {}

  /// Sets the drawn frame's size in pixels and the window's in points.
  void SetWindowSize(glm::ivec2 pixels, glm::ivec2 points);
  void Pump(double now) override;
  bool QuitRequested() const override { return quit_; }
  /// Each reports a change once (true and the new value), then false until the next change.
  bool TakeResized(glm::ivec2& pixels) override;
  bool TakePauseChange(bool& paused) override;
  bool TakeExposed() override;

 private:
  SdlInputFeeder feeder_;
  bool quit_ = false;
  bool resized_ = false;
  bool pauseChanged_ = false;
  bool exposed_ = false;
  bool paused_ = false;
  glm::ivec2 size_{0, 0};
};

}  // namespace mg
