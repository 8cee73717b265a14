/*
 * Fills a settings object from the asset; member errors are reported but the object is still
 * returned, so Validate() remains the caller's check for a key.
 */
#include "services/analytics/AppsFlyerSettings.h"

#include "core/settings/SettingsAssetHolder.h"

namespace mg {

std::optional<AppsFlyerSettings> AppsFlyerSettings::Load(const Resources& resources) {
  std::optional<Json> json = LoadSettingsJson(resources, Path);
  if (!json) return std::nullopt;
  AppsFlyerSettings settings;
  ReportSettingsErrors(Path, ReadJson(*json, settings));
  return settings;
}

}  // namespace mg
