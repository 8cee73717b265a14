#include "services/saves/AutoConflictSolver.h"

#include "services/saves/IAutoConflictSolver.h"
#include "services/saves/SaveData.h"

namespace mg {

ConflictSolveResult AutoConflictSolver::Solve(std::shared_ptr<SaveData> local, std::shared_ptr<SaveData> remote) {
  const bool localErrors = local && local->HasErrors;
  const bool remoteErrors = remote && remote->HasErrors;
  const bool localEmpty = !local || local->IsEmpty();
  const bool remoteEmpty = !remote || remote->IsEmpty();
  if (localErrors && remoteErrors) return {ConflictSolveStatus::BothCorrupted, nullptr};
  if (localEmpty && remoteEmpty) return {ConflictSolveStatus::BothEmpty, nullptr};
  if (localEmpty) return {ConflictSolveStatus::Solved, remote};
  if (remoteEmpty) return {ConflictSolveStatus::Solved, local};
  // No save carries comparison metadata, so the newer one wins; without metadata the remote save
  // would win whatever its age.
  const bool localNewer = local->Result->TimeStamp() >= remote->Result->TimeStamp();
  return {ConflictSolveStatus::Solved, localNewer ? local : remote};
}

}  // namespace mg
