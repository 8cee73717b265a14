#pragma once
// Shared bookkeeping of the clocks: each clock only says how much real time a new
// frame covers; this base applies the time scale and counts frames. Values are
// atomics so that a worker may read the time (for a timestamp) while the main
// thread begins a frame.
// Errors: none.
#include <atomic>

#include "platform/time/IClock.h"

namespace mg {

class FrameClock : public IClock {
 public:
  /// IClock.h: safe to read from any thread (relaxed atomics; the values of one frame may mix
  /// with the next while the main thread begins it).
  double Time() const override { return time_.load(std::memory_order_relaxed); }
  double UnscaledTime() const override { return unscaledTime_.load(std::memory_order_relaxed); }
  double DeltaTime() const override { return delta_.load(std::memory_order_relaxed); }
  double UnscaledDeltaTime() const override { return unscaledDelta_.load(std::memory_order_relaxed); }
  std::int64_t FrameCount() const override { return frames_.load(std::memory_order_relaxed); }
  double TimeScale() const override { return scale_.load(std::memory_order_relaxed); }
  /// Takes effect from the next frame's delta; below 0 is stored as 0.
  void SetTimeScale(double scale) override;

 protected:
  /// Begins a frame that covers `unscaledDelta` real seconds: Move() then MarkFrame().
  void Step(double unscaledDelta);
  /// Moves both times without beginning a frame.
  void Move(double unscaledSeconds, double scaledSeconds);
  /// Counts a frame with the given deltas, without moving the times.
  void MarkFrame(double unscaledDelta, double scaledDelta);

 private:
  std::atomic<double> time_{0.0};
  std::atomic<double> unscaledTime_{0.0};
  std::atomic<double> delta_{0.0};
  std::atomic<double> unscaledDelta_{0.0};
  std::atomic<std::int64_t> frames_{0};
  std::atomic<double> scale_{1.0};
};

}  // namespace mg
