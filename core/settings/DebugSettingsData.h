#pragma once
// The developer's switches, set in resources/Settings/DebugSettingsData.json.
#include "platform/reflect/Field.h"

namespace mg {

struct DebugSettingsData {
  bool CheckInternet = false;
  /// Skips the start-up check for a newer version in the store.
  bool SkipVersionCheck = false;
  bool Dummy = false;

  static auto Describe() {
    return Fields(Field("CheckInternet", &DebugSettingsData::CheckInternet),
                  Field("SkipVersionCheck", &DebugSettingsData::SkipVersionCheck),
                  Field("Dummy", &DebugSettingsData::Dummy));
  }
};

}  // namespace mg
