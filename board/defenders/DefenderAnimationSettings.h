#pragma once
// Holds the defenders' animation settings asset, read from
// "Settings/DefenderAnimationSettingsData".
#include <string_view>

#include "board/defenders/DefenderAnimationSettingsData.h"
#include "core/settings/SettingsAssetHolder.h"

namespace mg {

class DefenderAnimationSettings : public InspectorSettings<DefenderAnimationSettingsData> {
 public:
  /// The asset's file name without ".json": the data type's name.
  static constexpr std::string_view kAssetName = "DefenderAnimationSettingsData";
};

}  // namespace mg
