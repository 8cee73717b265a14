#pragma once
// The game session as the menus and the in-run windows start, restart and leave runs.

namespace mg {

struct DailyChallengeModeData;
struct HeadStartData;

class IGameManager {
 public:
  virtual ~IGameManager() = default;
  /// Shows the banner (when enabled), opens the Daily HUD and its intro, then starts the day.
  virtual void StartDailyChallenge(const DailyChallengeModeData& data) = 0;
  /// Shows the banner (when enabled), opens the Endless HUD, then starts or continues the run.
  virtual void StartEndlessMode() = 0;
  /// Applies a head start to the Endless run; nothing in a Daily run.
  virtual void HeadStart(const HeadStartData& data) = 0;
  /// Restarts the running mode.
  virtual void RestartGame() = 0;
  /// Rewarded ads watched to the end since the first start.
  virtual int AdsWatched() const = 0;
  /// Interstitials watched or closed since the first start.
  virtual int InterstitialAdsWatched() const = 0;
  /// Restarts a challenge day; no banner, HUD or intro.
  virtual void RestartDailyChallenge(const DailyChallengeModeData& data) = 0;
};

}  // namespace mg
