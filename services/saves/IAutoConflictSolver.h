#pragma once
// Chooses between the local save and a remote one (there is no remote source yet,
// so the remote save is always empty).
#include <memory>

#include "services/saves/SaveData.h"

namespace mg {

enum class ConflictSolveStatus { Solved = 0, Forced = 1, NotSolved = 2, BothCorrupted = 3, BothEmpty = 4 };

struct ConflictSolveResult {
  ConflictSolveStatus Status = ConflictSolveStatus::NotSolved;
  std::shared_ptr<SaveData> Result;
};

class IAutoConflictSolver {
 public:
  virtual ~IAutoConflictSolver() = default;
  virtual ConflictSolveResult Solve(std::shared_ptr<SaveData> local, std::shared_ptr<SaveData> remote) = 0;
};

}  // namespace mg
