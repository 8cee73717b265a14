#pragma once
// The platform service of the desktop build: the store page of the app's
// identifier, opened in the browser; keys from the platform settings.
#include <string>

#include "core/device/AppInfo.h"
#include "core/device/Platform.h"
#include "core/device/PlatformSettings.h"

namespace mg {

class DesktopPlatform final : public Platform {
 public:
  /// StoreHost + "/store/apps/details?id=" + the escaped application identifier.
  std::string StoreUrl() const override;
  /// The keys of the platform settings; empty when the settings are missing.
  std::string GameAnalyticsGameKey() const override;
  std::string GameAnalyticsGameSecret() const override;

 private:
  Inject<AppInfo> appInfo;
  Inject<PlatformSettings> settings;
  MG_INJECT_DERIVED(Platform, appInfo, settings)
};

}  // namespace mg
