#include "core/startup/StartupCommands.h"

#include <algorithm>
#include <cctype>

#include "core/config/AutoConfigRegistry.h"
#include "core/startup/ProjectVersion.h"
#include "platform/log/Log.h"
#include "platform/random/Guid.h"

namespace mg {

namespace {
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

std::string CreateOrLoadDeviceIdCommand::NewDeviceId(IRandomSource& random) {
  std::string id = Guid::NewGuid(random).ToString();
  id.erase(std::remove(id.begin(), id.end(), '-'), id.end());
  return id.substr(0, 2) + "-" + id.substr(2);
}

void CreateOrLoadDeviceIdCommand::Execute() {
  std::string id = Preferences->GetString("device::resettable_id");
  if (IsBlank(id) || id.front() == '!') {
    id = NewDeviceId(*Random);
    Preferences->SetString("device::resettable_id", id);
    Preferences->Save();
  }
  DeviceId->Value = id;
  LogInfo("Resettable device id is " + id);
}

void GetOrCreateLocalDataCommand::Execute() {
  if (Preferences->HasKey("local:guid")) {
    Data->LocalPlayerGuid = Preferences->GetString("local:guid");
  } else {
    Session->FirstLogin = true;
    Data->LocalPlayerGuid = Guid::NewGuid(*Random).ToString();
    Preferences->SetString("local:guid", Data->LocalPlayerGuid);
    Preferences->Save();
  }
  ProjectVersion::Prepare(*Preferences);
}

void InitConfigsFetchingCommand::Execute() {
  LocalFetcher->StartFetching();
  LocalFetcher->Wait();
  RemoteFetcher->SetDefault(LocalFetcher->GetAllConfigPairs());
  RemoteFetcher->StartFetching();
}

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

void ChooseStartUpTypeCommand::Execute() {
  LogInfo(SessionData->FirstLogin ? "Performing first startup" : "Performing usual startup");
  PerformUsualStartup->Dispatch();
}

}  // namespace mg
