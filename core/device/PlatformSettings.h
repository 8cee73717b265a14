#pragma once
// The holder of PlatformSettingsData, bound once for the whole application.
#include "core/device/PlatformSettingsData.h"
#include "core/settings/SettingsAssetHolder.h"

namespace mg {

class PlatformSettings : public InspectorSettings<PlatformSettingsData> {};

}  // namespace mg
