#include "services/saves/WriteSaveCommand.h"

#include "services/saves/SaveData.h"

namespace mg {

void WriteSaveCommand::Execute() {
  const auto& [save, transaction] = GetPayload();
  Json document;
  try {
    if (!save || !save->Result) throw std::logic_error("A save without a model was taken");
    document = saveParser->ToJson(*save->Result);
  } catch (...) {
    if (transaction && !transaction->IsCompleted()) transaction->CompleteWithError();
    throw;
  }
  writeQueue->Enqueue(std::move(document), transaction);
}

}  // namespace mg
