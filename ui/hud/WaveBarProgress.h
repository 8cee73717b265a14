#pragma once
// Where a run stands on the HUD's boss bar. The bar spans one boss stretch (the Endless
// sequence's boss interval, ten waves in the usual setting): the stretch number d = (score - 1)
// / stretch, the position in it p = (score - 1) mod stretch (0 on its first wave), and whether
// the stretch ends with a mega boss: k = the mega boss interval / stretch (whole stretches), and
// d mod k == k - 1 (the last stretch of every k), or d == 3 when the mega boss comes more often
// than once a stretch. The bar shows once the first stretch is behind (score above one stretch).
// Errors: none; a stretch below 1 counts as ten.
namespace mg {

struct WaveBarProgress {
  /// Waves per stretch used: the boss interval, or ten.
  int stretch = 10;
  int decade = 0;
  int position = 0;
  /// The current stretch ends with the mega boss rather than the boss.
  bool megaBoss = false;
  /// The run is past the first wave of its stretch.
  bool firstCompleted = false;
  /// Whether the bar has anything to show (the score is past the first stretch).
  bool pastFirstStretch = false;

  /// The progress at `score`, with the boss interval and the mega boss interval in waves (0: unknown).
  static WaveBarProgress At(int score, int bossInterval, int megaBossInterval);
};

}  // namespace mg
