#pragma once
// Chooses between the local save and a remote one (there is no remote source yet,
// so the remote save is always empty).
#include <memory>

#include "services/saves/IAutoConflictSolver.h"
#include "services/saves/SaveData.h"

namespace mg {

class AutoConflictSolver final : public IAutoConflictSolver {
 public:
  /// Both with errors: BothCorrupted; both empty: BothEmpty; one empty: the other; both present: the
  /// newer one (the local one on a tie).
  ConflictSolveResult Solve(std::shared_ptr<SaveData> local, std::shared_ptr<SaveData> remote) override;
};

}  // namespace mg
