#pragma once
// One configured wave of a level or stage (the level mode's wave instructions have the same form).
#include <vector>

#include "modes/stages/LevelBlockPlace.h"
#include "platform/reflect/Field.h"

namespace mg {

struct EndlessModeWaveModel {
  int totalHp = 0;
  int blocksCount = 0;
  int currencyBlockValue = 0;
  /// -1: no gem block.
  int currencyBlockPosition = -1;
  std::vector<LevelBlockPlace> hardBlocks;

  bool operator==(const EndlessModeWaveModel&) const = default;
  static auto Describe() {
    using W = EndlessModeWaveModel;
    return Fields(Field("totalHp", &W::totalHp), Field("blocksCount", &W::blocksCount),
                  Field("currencyBlockValue", &W::currencyBlockValue),
                  Field("currencyBlockPosition", &W::currencyBlockPosition), Field("hardBlocks", &W::hardBlocks));
  }
};

using LevelWaveInstructionsModel = EndlessModeWaveModel;

/// A wave scaled by a whole factor: its total and its hard blocks' hit points (saturating).
EndlessModeWaveModel IncrementalEndlessModeWaveModel(const EndlessModeWaveModel& model, int scale);

/// Blocks over the waves: their counts plus their hard blocks.
int BlocksCountOf(const std::vector<EndlessModeWaveModel>& waves);
/// Hit points over the waves: their totals plus every hard block's (64-bit).
long long TotalHPOf(const std::vector<EndlessModeWaveModel>& waves);

}  // namespace mg
