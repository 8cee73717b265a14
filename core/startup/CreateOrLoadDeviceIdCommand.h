#pragma once
#include <string>

#include "core/startup/ResettableDeviceId.h"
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

}  // namespace mg
