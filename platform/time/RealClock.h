#pragma once
// The clock of the windowed game: each frame covers the real time since the last.
// Errors: none.
#include <chrono>

#include "platform/time/FrameClock.h"

namespace mg {

class RealClock : public FrameClock {
 public:
  /// Starts timing now; the first frame covers the time since construction.
  RealClock();
  /// Begins a frame covering the real time since the previous one (since start for the first).
  void BeginFrame() override;
  /// The system's UTC time.
  UtcTime UtcNow() const override { return std::chrono::system_clock::now(); }

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace mg
