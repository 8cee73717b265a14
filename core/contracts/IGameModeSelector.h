#pragma once
#include "core/contracts/GameMode.h"

namespace mg {

struct DailyChallengeModeData;
struct HeadStartData;

/// Picks the running mode, starts and restarts it, and forwards the board's callbacks to it.
class IGameModeSelector {
 public:
  virtual ~IGameModeSelector() = default;
  /// Makes the Endless mode current and starts or continues its run.
  virtual void StartEndlessMode() = 0;
  /// Makes the Daily challenge current and starts or continues that day's run.
  virtual void StartDailyChallengeMode(const DailyChallengeModeData& data) = 0;
  /// Restarts the current mode's run (the selector's own Mode decides which).
  virtual void RestartCurrentMode() = 0;
  /// Ends the current mode's run; a broken invariant (std::logic_error) before any start.
  virtual void Finish() = 0;
  /// Applies a head start to the Endless run; nothing in any other mode.
  virtual void HeadStart(const HeadStartData& data) = 0;
  /// The mode started last; Endless before any start.
  virtual GameMode Mode() const = 0;
};

}  // namespace mg
