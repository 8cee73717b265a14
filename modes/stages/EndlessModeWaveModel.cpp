/*
 * Scales a wave by a whole factor and sums blocks and hit points over a list of waves. Scaling
 * works on a copy, so the configured wave stays as it was, and block counts and currency values
 * carry over unscaled.
 */
#include "modes/stages/EndlessModeWaveModel.h"

#include <limits>

namespace mg {

namespace {
int Scaled(int value, int scale) {
  // Multiplied in 64 bits so the range checks see the true product: 2,000,000,000 times 2 ends as
  // 2,147,483,647.
  const long long product = static_cast<long long>(value) * scale;
  if (product > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (product < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(product);
}
}  // namespace

EndlessModeWaveModel IncrementalEndlessModeWaveModel(const EndlessModeWaveModel& model, int scale) {
  EndlessModeWaveModel scaled = model;
  scaled.totalHp = Scaled(model.totalHp, scale);
  for (LevelBlockPlace& block : scaled.hardBlocks) block.hp = Scaled(block.hp, scale);
  return scaled;
}

int BlocksCountOf(const std::vector<EndlessModeWaveModel>& waves) {
  int count = 0;
  for (const EndlessModeWaveModel& wave : waves) count += wave.blocksCount + int(wave.hardBlocks.size());
  return count;
}

long long TotalHPOf(const std::vector<EndlessModeWaveModel>& waves) {
  long long total = 0;
  for (const EndlessModeWaveModel& wave : waves) {
    total += wave.totalHp;
    for (const LevelBlockPlace& block : wave.hardBlocks) total += block.hp;
  }
  return total;
}

}  // namespace mg
