#pragma once
#include "core/config/IConfigurableProvider.h"
#include "core/config/FetcherOrigin.h"
#include "core/config/IConfigFetcher.h"
#include "core/config/IConfigTypeFiller.h"
#include "platform/async/Timers.h"
#include "platform/signals/Command.h"

namespace mg {

/// Holds the sequence while the remote configuration arrives (at most 5000 ms of the clock's
/// real time), then fills every configuration object; always releases.
class ApplyFetchedConfigsCommand : public Command {
  Inject<IConfigFetcher> RemoteFetcher{FetcherOrigin::Remote};
  Inject<IConfigTypeFiller> ConfigTypeFiller;
  Inject<IConfigurableProvider> ConfigurableProvider;
  Inject<Injector> InjectionBinder;
  Inject<mg::Timers> Timers;
  MG_INJECT(RemoteFetcher, ConfigTypeFiller, ConfigurableProvider, InjectionBinder, Timers)

 public:
  static constexpr int kWaitMilliseconds = 5000;
  void Execute() override;

 private:
  void MakeAutomaticConfigs();
  void FillAll();
};

}  // namespace mg
