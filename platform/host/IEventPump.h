#pragma once
// The window's events as the host reads them once per frame: pointer input goes to the
// Input the pump was made with; a quit, a resize and going to the background are kept
// for the host to take, and so is an expose (the window's pixels need drawing again). Nothing here fails; a pump with no window reports nothing.
// Errors: none.
#include <glm/vec2.hpp>

namespace mg {

class IEventPump {
 public:
  virtual ~IEventPump() = default;

  /// Feeds every pending event; `now` is the frame's unscaled time.
  virtual void Pump(double now) = 0;
  /// True once the window was closed (or the process was asked to quit).
  virtual bool QuitRequested() const = 0;
  /// True when the window changed size since the last call; `pixels` is the new drawn size.
  virtual bool TakeResized(glm::ivec2& pixels) = 0;
  /// True when the app went to the background (minimised) or came back since the last call.
  virtual bool TakePauseChange(bool& paused) = 0;
  /// True when the window's pixels must be drawn again since the last call (exposed, shown,
  /// its render target or device lost), although nothing in the frame changed.
  virtual bool TakeExposed() { return false; }
};

}  // namespace mg
