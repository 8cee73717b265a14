#pragma once
// One step of the head-start table: from which best score it is offered and how a run that
// takes it begins. A Daily goal carries one as its fixed head start.
#include <vector>

#include "platform/reflect/Field.h"

namespace mg {

struct HeadStartMilestones {
  /// Offered to a best score above this.
  int BestScore = 0;
  /// The wave a run with this head start begins at.
  int StartTurn = 0;
  /// The spawn slot's spawn count it sets.
  int SpawnCount = 0;
  /// The levels of the defenders put on the grid, one per defender (at most one per grid slot).
  std::vector<int> Defenders;

  friend bool operator==(const HeadStartMilestones&, const HeadStartMilestones&) = default;
  static auto Describe() {
    return Fields(Field("BestScore", &HeadStartMilestones::BestScore), Field("StartTurn", &HeadStartMilestones::StartTurn),
                  Field("SpawnCount", &HeadStartMilestones::SpawnCount),
                  Field("Defenders", &HeadStartMilestones::Defenders));
  }
};

}  // namespace mg
