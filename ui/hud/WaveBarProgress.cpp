#include "ui/hud/WaveBarProgress.h"

namespace mg {

WaveBarProgress WaveBarProgress::At(int score, int bossInterval, int megaBossInterval) {
  WaveBarProgress bar;
  bar.stretch = bossInterval >= 1 ? bossInterval : 10;
  // Truncating division and a remainder with the dividend's sign: score 0 (before the first
  // wave) is position -1 of stretch 0.
  bar.decade = (score - 1) / bar.stretch;
  bar.position = (score - 1) % bar.stretch;
  const int k = megaBossInterval / bar.stretch;
  bar.megaBoss = k == 0 ? bar.decade == 3 : bar.decade % k == k - 1;
  bar.firstCompleted = bar.position != 0;
  bar.pastFirstStretch = score > bar.stretch;
  return bar;
}

}  // namespace mg
