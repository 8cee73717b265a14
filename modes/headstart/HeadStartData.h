#pragma once
// An accepted head start, on its way from the head-start window to the Endless run.
#include <vector>

#include "board/defenders/DefenderModel.h"

namespace mg {

struct HeadStartData {
  /// Carried; the Endless mode does not apply it.
  int spawnLevel = 0;
  int spawnCount = 0;
  /// The wave the run continues at.
  int headstartWave = 0;
  /// Unlocked defenders with their slots.
  std::vector<DefenderModel> additionalDefenders;

  HeadStartData() = default;
  HeadStartData(int spawnLevel, int spawnCount, int headstartWave, std::vector<DefenderModel> additionalDefenders)
      : spawnLevel(spawnLevel),
        spawnCount(spawnCount),
        headstartWave(headstartWave),
        additionalDefenders(std::move(additionalDefenders)) {}
};

}  // namespace mg
