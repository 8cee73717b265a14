#include "core/device/DesktopPlatform.h"

#include "core/device/UrlEscape.h"

namespace mg {

std::string DesktopPlatform::StoreUrl() const {
  const std::string host = settings->Data ? settings->Data->StoreHost : PlatformSettingsData{}.StoreHost;
  return host + "/store/apps/details?id=" + EscapeUrlForm(appInfo->Identifier);
}

std::string DesktopPlatform::GameAnalyticsGameKey() const {
  return settings->Data ? settings->Data->GameAnalyticsGameKey : std::string();
}

std::string DesktopPlatform::GameAnalyticsGameSecret() const {
  return settings->Data ? settings->Data->GameAnalyticsGameSecret : std::string();
}

}  // namespace mg
