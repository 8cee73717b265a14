#pragma once
// Where the store page lives and the analytics keys, set by the designer in
// resources/Settings/PlatformSettingsData.json rather than in the code.
#include <string>

#include "platform/reflect/Field.h"

namespace mg {

struct PlatformSettingsData {
  /// Scheme and host of the app store's web pages, without a trailing slash.
  std::string StoreHost = "https://play.google.com";
  std::string GameAnalyticsGameKey;
  std::string GameAnalyticsGameSecret;

  static auto Describe() {
    return Fields(Field("StoreHost", &PlatformSettingsData::StoreHost),
                  Field("GameAnalyticsGameKey", &PlatformSettingsData::GameAnalyticsGameKey),
                  Field("GameAnalyticsGameSecret", &PlatformSettingsData::GameAnalyticsGameSecret));
  }
};

}  // namespace mg
