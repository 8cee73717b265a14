#pragma once
// The application core's steps of the start-up sequence, in sequence order.
#include "core/config/ConfigurableProvider.h"
#include "core/config/FetcherOrigin.h"
#include "core/config/IConfigFetcher.h"
#include "core/config/IConfigTypeFiller.h"
#include "core/context/StartSignals.h"
#include "core/services/IAnalytics.h"
#include "core/startup/LocallySavedData.h"
#include "core/startup/ResettableDeviceId.h"
#include "core/startup/SessionData.h"
#include "platform/async/Timers.h"
#include "platform/random/IRandomSource.h"
#include "platform/signals/Command.h"
#include "platform/storage/PreferencesStore.h"

namespace mg {

/// Loads the resettable device id, or makes and stores a new one when it is missing,
/// blank or marked invalid (a leading "!").
class CreateOrLoadDeviceIdCommand : public Command {
  Inject<ResettableDeviceId> DeviceId;
  Inject<PreferencesStore> Preferences;
  Inject<IRandomSource> Random;
  MG_INJECT(DeviceId, Preferences, Random)

 public:
  void Execute() override;
  /// A new id: a GUID's 32 hex digits with "-" after the second.
  static std::string NewDeviceId(IRandomSource& random);
};

/// Starts the analytics hub.
class StartAnalyticsCommand : public Command {
  Inject<IAnalytics> Analytics;
  MG_INJECT(Analytics)

 public:
  void Execute() override { Analytics->Init(); }
};

/// Loads the local player id, or makes one on a first start; records the project version.
class GetOrCreateLocalDataCommand : public Command {
  Inject<LocallySavedData> Data;
  Inject<SessionData> Session;
  Inject<PreferencesStore> Preferences;
  Inject<IRandomSource> Random;
  MG_INJECT(Data, Session, Preferences, Random)

 public:
  void Execute() override;
};

/// Reads the packaged configuration (blocking: it is local), hands it to the remote fetcher
/// as defaults and starts the remote fetch.
class InitConfigsFetchingCommand : public Command {
  Inject<IConfigFetcher> LocalFetcher{FetcherOrigin::Local};
  Inject<IConfigFetcher> RemoteFetcher{FetcherOrigin::Remote};
  MG_INJECT(LocalFetcher, RemoteFetcher)

 public:
  void Execute() override;
};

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

/// Logs the kind of start and goes on with the usual one (the save decides the rest).
class ChooseStartUpTypeCommand : public Command {
  Inject<mg::SessionData> SessionData;
  Inject<mg::PerformUsualStartup> PerformUsualStartup;
  MG_INJECT(SessionData, PerformUsualStartup)

 public:
  void Execute() override;
};

}  // namespace mg
