#pragma once
#include "core/config/FetcherOrigin.h"
#include "core/config/IConfigFetcher.h"
#include "platform/signals/Command.h"

namespace mg {

/// Reads the packaged configuration (blocking: it is local), hands it to the remote fetcher
/// as defaults and starts the remote fetch.
class InitConfigsFetchingCommand : public Command {
  Inject<IConfigFetcher> LocalFetcher{FetcherOrigin::Local};
  Inject<IConfigFetcher> RemoteFetcher{FetcherOrigin::Remote};
  MG_INJECT(LocalFetcher, RemoteFetcher)

 public:
  void Execute() override;
};

}  // namespace mg
