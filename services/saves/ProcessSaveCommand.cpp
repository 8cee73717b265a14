#include "services/saves/ProcessSaveCommand.h"

#include "platform/log/Log.h"
#include "services/saves/InitialSaveData.h"
#include "services/saves/LocalSaveData.h"
#include "services/saves/SaveParsingResult.h"

namespace mg {

void ProcessSaveCommand::Execute() {
  // A save taken before a reload may still be on its way to the disk; the read must see it.
  writeQueue->Drain();
  SaveParsingResult result = savePipeline->GetSaveModel(*localWorker, {}, clock->UtcNow());
  auto local = std::make_shared<LocalSaveData>(result.Model, result.HasErrors);
  auto remote = std::make_shared<LocalSaveData>(nullptr);
  ConflictSolveResult outcome = autoConflictSolver->Solve(local, remote);
  const bool fresh = outcome.Status == ConflictSolveStatus::BothCorrupted ||
                     outcome.Status == ConflictSolveStatus::BothEmpty ||
                     (outcome.Status == ConflictSolveStatus::Forced && !outcome.Result) || !outcome.Result;
  if (fresh) {
    LogInfo(result.HasErrors ? "No readable save: starting as a new player" : "No save: starting as a new player");
    saveHolder->SetSave(std::make_shared<InitialSaveData>());
  } else {
    saveHolder->SetSave(outcome.Result);
  }
}

}  // namespace mg
