#pragma once
#include <string>

#include "platform/time/IClock.h"

namespace mg {

/// The record of the current play session.
class SessionDate {
 public:
  using Duration = UtcTime::duration;

  SessionDate(int sessionNumber, std::string sessionId, int totalAddWatched, UtcTime startSessionTime,
              Duration previousSessionsDuration)
      : SessionNumber(sessionNumber),
        SessionId(std::move(sessionId)),
        startSessionTime_(startSessionTime),
        previousSessionsDuration_(previousSessionsDuration),
        totalAddWatched_(totalAddWatched) {}

  /// How long this session has lasted at `now` (the game clock's UTC time).
  Duration SessionDuration(UtcTime now) const { return now - startSessionTime_; }
  /// Every session so far, this one included.
  Duration AllSessionsDuration(UtcTime now) const { return previousSessionsDuration_ + SessionDuration(now); }
  /// Ads watched in every session, this one included.
  int TotalAddWatched() const { return SessionAddWatched + totalAddWatched_; }
  UtcTime StartSessionTime() const { return startSessionTime_; }

  int SessionNumber;
  std::string SessionId;
  /// Ads watched in this session.
  int SessionAddWatched = 0;

 private:
  UtcTime startSessionTime_;
  Duration previousSessionsDuration_;
  int totalAddWatched_;
};

}  // namespace mg
