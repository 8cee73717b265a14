#pragma once
#include "core/startup/LocallySavedData.h"
#include "core/startup/SessionData.h"
#include "platform/random/IRandomSource.h"
#include "platform/signals/Command.h"
#include "platform/storage/PreferencesStore.h"

namespace mg {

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

}  // namespace mg
