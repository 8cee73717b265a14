#include "core/startup/InitConfigsFetchingCommand.h"

namespace mg {

void InitConfigsFetchingCommand::Execute() {
  LocalFetcher->StartFetching();
  LocalFetcher->Wait();
  RemoteFetcher->SetDefault(LocalFetcher->GetAllConfigPairs());
  RemoteFetcher->StartFetching();
}

}  // namespace mg
