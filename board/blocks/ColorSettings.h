#pragma once
// Holds the colour settings asset, read from "Settings/ColorSettingsData".
#include <string_view>

#include "board/blocks/ColorSettingsData.h"
#include "core/settings/SettingsAssetHolder.h"

namespace mg {

class ColorSettings : public InspectorSettings<ColorSettingsData> {
 public:
  /// The asset's file name without ".json": the data type's name.
  static constexpr std::string_view kAssetName = "ColorSettingsData";
};

}  // namespace mg
