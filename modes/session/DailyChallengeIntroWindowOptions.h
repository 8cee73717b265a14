#pragma once
// What the Daily challenge's intro window is opened with.
#include <memory>

namespace mg {

struct DailyChallengeModeData;

struct DailyChallengeIntroWindowOptions {
  std::shared_ptr<const DailyChallengeModeData> Data;
  /// The window may offer its ad.
  bool ShowAd = false;
};

}  // namespace mg
