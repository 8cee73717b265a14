#pragma once
// The headless clock: every frame covers exactly one step of real time (1/60 s by
// default) without sleeping, so a run plays as fast as the machine allows and the
// same inputs always give the same times.
// Errors: none.
#include "platform/time/FrameClock.h"

namespace mg {

class SteppedClock : public FrameClock {
 public:
  static constexpr double kDefaultStep = 1.0 / 60.0;
  /// The UTC time at start when none is given: 2024-01-01 00:00:00 UTC.
  static UtcTime DefaultStartUtc();

  /// `step` is the seconds of real time every frame covers; `startUtc` the wall time at frame 0.
  explicit SteppedClock(UtcTime startUtc = DefaultStartUtc(), double step = kDefaultStep);
  /// Begins a frame one step after the previous one.
  void BeginFrame() override { Step(step_); }
  /// The start UTC time plus the real time elapsed, so it is as deterministic as the frames.
  UtcTime UtcNow() const override;
  /// The step given at construction.
  double StepSeconds() const { return step_; }

 private:
  UtcTime startUtc_;
  double step_;
};

}  // namespace mg
