#pragma once
// What the run's screens read of the Daily challenge's save; the Daily challenge module
// implements it.

namespace mg {

class IDailyChallengeSave {
 public:
  virtual ~IDailyChallengeSave() = default;
  /// The day index of the first challenge started and not completed; -1 when none is.
  virtual int GetFirstUncompletedChallengeDate() const = 0;
  /// Some challenge day was ever completed.
  virtual bool HasCompletedChallenges() const = 0;
};

}  // namespace mg
