#pragma once
// The game's clock. Time moves only when a frame begins, so everything read during
// one update sees the same values; scaled time stops while the time scale is 0.
// Errors: none.
#include <chrono>
#include <cstdint>

namespace mg {

using UtcTime = std::chrono::system_clock::time_point;
using LocalTime = std::chrono::local_time<std::chrono::system_clock::duration>;

class IClock {
 public:
  virtual ~IClock() = default;

  /// Starts a new frame: advances the frame count and both times by this frame's delta.
  virtual void BeginFrame() = 0;

  /// Seconds of game time since start; grows by DeltaTime() each frame.
  virtual double Time() const = 0;
  /// Seconds of real time since start, at the beginning of this frame (ignores the scale).
  virtual double UnscaledTime() const = 0;
  /// Scaled seconds between the last two frames.
  virtual double DeltaTime() const = 0;
  /// Real seconds between the last two frames.
  virtual double UnscaledDeltaTime() const = 0;
  /// Frames begun since start (0 before the first BeginFrame()).
  virtual std::int64_t FrameCount() const = 0;

  /// Factor from real to game time; 1 by default.
  virtual double TimeScale() const = 0;
  /// Sets the factor from real to game time; 0 pauses game time, a negative value counts as 0.
  virtual void SetTimeScale(double scale) = 0;

  /// The current UTC date and time.
  virtual UtcTime UtcNow() const = 0;
  /// The current local date and time (UtcNow() shifted by the machine's UTC offset).
  LocalTime LocalNow() const { return ToLocal(UtcNow()); }

  /// Shifts a UTC time by the machine's UTC offset at that moment.
  static LocalTime ToLocal(UtcTime utc);
};

}  // namespace mg
