#pragma once
// A clock that tests move by hand. Advance() moves time at once; the next
// BeginFrame() reports everything advanced since the previous frame as its delta.
// Errors: none.
#include "platform/time/FrameClock.h"

namespace mg {

class TestClock : public FrameClock {
 public:
  /// Starts at `startUtc` (2024-01-01 00:00:00 UTC by default), time 0, frame 0.
  explicit TestClock(UtcTime startUtc = UtcTime(std::chrono::seconds(1704067200)));

  /// Begins a frame whose delta is the time advanced since the previous frame.
  void BeginFrame() override;
  /// Moves real time forward by `seconds` (and game time by `seconds` times the scale).
  void Advance(double seconds);
  /// Advance() then BeginFrame(): one frame of `seconds`.
  void Frame(double seconds) {
    Advance(seconds);
    BeginFrame();
  }
  /// Sets the UTC time; later advances move it on from there.
  void SetUtcNow(UtcTime utc);
  UtcTime UtcNow() const override;

 private:
  double pendingUnscaled_ = 0.0;
  double pendingScaled_ = 0.0;
  UtcTime utcBase_;
  double utcBaseUnscaled_ = 0.0;
};

}  // namespace mg
