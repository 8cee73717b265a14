#pragma once
#include "platform/reflect/IsoTime.h"

namespace mg {

/// The play time of an Endless run, the time in ads and the total time, in seconds of real
/// time, with the first start of the game.
class ILevelTimer {
 public:
  virtual ~ILevelTimer() = default;
  virtual float TotalTime() const = 0;
  virtual float PlayTime() const = 0;
  virtual float AdTime() const = 0;
  /// When the game first started on this device (UTC); never changes afterwards.
  virtual UtcTime FirstOpen() const = 0;
  virtual void Reset(float totalTime, float playTime, float adTime) = 0;
  /// Stops counting play time (time in ads and the total still count).
  virtual void Pause() = 0;
  /// Stores the counters in the save record and asks for a save.
  virtual void SaveTimer() = 0;
  virtual void Unpause() = 0;
};

}  // namespace mg
