#pragma once
// The game's account with the token-counting attribution service, in
// resources/Settings/AdjustPlatformSettingsData.json. The tokens are account keys: never logged.
#include <map>
#include <string>

#include "core/settings/SettingsAssetHolder.h"
#include "platform/reflect/Field.h"

namespace mg {

struct AdjustPlatformSettingsData {
  /// The app's token (12 lowercase letters and digits).
  std::string AppToken;
  /// The token of purchase revenue events.
  std::string RevenueEventToken;
  /// The game events the service counts, each with its token.
  std::map<std::string, std::string> EventNameToTokenBinding;

  static auto Describe() {
    return Fields(Field("AppToken", &AdjustPlatformSettingsData::AppToken),
                  Field("RevenueEventToken", &AdjustPlatformSettingsData::RevenueEventToken),
                  Field("EventNameToTokenBinding", &AdjustPlatformSettingsData::EventNameToTokenBinding));
  }
};

class AdjustPlatformSettings : public InspectorSettings<AdjustPlatformSettingsData> {};

}  // namespace mg
