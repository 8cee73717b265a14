#pragma once
// A delayed call as a tween handle: its waits run on the host's timers (the one place
// the game schedules work for later), while the handle keeps what tweens offer: kill,
// complete, pause, loops (a pass ends on each timer), a target and a link, OnStart and
// the completion callbacks. Inside a sequence it is an interval of the sequence instead.
// Errors: none thrown; a throwing callback is logged, as for every tween.
#include "platform/async/Timers.h"
#include "platform/tween/TweenCore.h"

namespace mg::detail {

class TimedCall final : public TweenCore {
 public:
  /// Counts on `timers` (game time, or real time when ignoreTimeScale is set), which must
  /// outlive the call or see it killed first. Call Reschedule() once its settings are made.
  explicit TimedCall(Timers& timers);

  /// Rewinding drops the time counted so far; Reschedule re-arms the timer after a change, or
  /// hands the call over to its sequence's timeline for good once nested.
  void Rewind() override;
  void Reschedule() override;

 protected:
  void Render(int, double) override {}
  void Release() override;

 private:
  double Now() const;
  /// Counts the time since the last look (while a timer ran) into the delay, then the pass.
  void CatchUp();
  /// Arms a timer for the end of the current pass.
  void Arm();
  void Cancel();
  /// The current pass's end on the own timeline.
  double PassEnd() const;
  void Due();

  Timers* timers_;
  TimerId timer_;
  bool unscaled_ = false;  // the time base of lookedAt_
  bool armedForStart_ = false;
  double lookedAt_ = 0;
};

}  // namespace mg::detail
