#include "core/startup/ApplyFetchedConfigsCommand.h"

#include <exception>
#include <functional>
#include <memory>

#include "core/config/AutoConfigRegistry.h"
#include "platform/log/Log.h"

namespace mg {

namespace {
Task<void> WaitThenFill(std::shared_ptr<Command> keepAlive, Task<void> wait, std::function<void()> fill) {
  try {
    co_await wait;
  } catch (...) {
    LogCurrentException("waiting for the configuration");
  }
  fill();
}
}  // namespace

void ApplyFetchedConfigsCommand::Execute() {
  Retain();
  Task<void> wait;
  try {
    MakeAutomaticConfigs();
    wait = RemoteFetcher->WaitFor(Timers->Delay(kWaitMilliseconds));
  } catch (const std::exception& error) {
    LogException(error);
    Release();
    return;
  }
  // Goes on inline when the wait is already over; otherwise on the main thread in a later update.
  Forget(WaitThenFill(shared_from_this(), std::move(wait), [this] {
    try {
      FillAll();
    } catch (const std::exception& error) {
      LogException(error);
    }
    Release();
  }));
}

void ApplyFetchedConfigsCommand::MakeAutomaticConfigs() {
  for (const AutoConfigRegistry::Entry& entry : AutoConfigRegistry::Global().Entries()) {
    // One object per class: a class an installer already registered is served and filled as that one.
    if (ConfigurableProvider->Contains(entry.type)) continue;
    // One class that cannot be made must not leave every other class unfilled.
    try {
      ConfigurableProvider->AddObjectToConfigure(entry.make(*InjectionBinder));
    } catch (const std::exception& error) {
      LogException(error);
    }
  }
}

void ApplyFetchedConfigsCommand::FillAll() {
  for (const Configurable& configurable : ConfigurableProvider->Configurables()) {
    try {
      ConfigTypeFiller->Fill(configurable);
    } catch (const std::exception& error) {
      LogException(error);
    }
  }
}

}  // namespace mg
