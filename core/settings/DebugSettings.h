#pragma once
// The holder of DebugSettingsData, bound once for the whole application.
#include "core/settings/DebugSettingsData.h"
#include "core/settings/SettingsAssetHolder.h"

namespace mg {

class DebugSettings : public InspectorSettings<DebugSettingsData> {
 public:
  /// False when the asset is missing: the check runs.
  bool SkipVersionCheck() const { return Data && Data->SkipVersionCheck; }
};

}  // namespace mg
