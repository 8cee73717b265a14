#pragma once
// Routine waits on an ad: WaitForAdComplete lasts until its ad's request ended (its result is
// not passed on); DoNotWait never waits.
//
//   co_await advertiser.WatchAd("WaveNum").Until();
#include <optional>
#include <utility>

#include "core/contracts/AdWatchResult.h"
#include "platform/async/Routine.h"

namespace mg {

class WaitForAdComplete {
 public:
  /// Waits for `ad`; without a task it never waits.
  explicit WaitForAdComplete(std::optional<Task<AdWatchResult>> ad = std::nullopt) : ad_(std::move(ad)) {}
  /// True while the ad's request has not ended.
  bool KeepWaiting() const { return ad_ && !ad_->IsCompleted(); }
  /// The wait for a routine to co_await.
  WaitUntil Until() const {
    return WaitUntil{[ad = ad_] { return !ad || ad->IsCompleted(); }};
  }

 private:
  std::optional<Task<AdWatchResult>> ad_;
};

/// A wait of the same kind that never waits.
class DoNotWait : public WaitForAdComplete {
 public:
  DoNotWait() = default;
};

}  // namespace mg
