#include "services/localization/LocalizationSettings.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/scene/Resources.h"

namespace mg {

LocalizationSettings LocalizationSettings::FromJson(const nlohmann::json& json) {
  LocalizationSettings settings;
  if (!json.is_object() || !json.contains("Items") || !json["Items"].is_array()) {
    LogError("LocalizationSettings: \"Items\" must be a list of languages");
    return settings;
  }
  for (const nlohmann::json& entry : json["Items"]) {
    if (!entry.is_object() || !entry.contains("Language") || !entry["Language"].is_string()) {
      LogErrorF("LocalizationSettings: an item without a language name is skipped: {}", entry.dump());
      continue;
    }
    const std::string name = entry["Language"].get<std::string>();
    const std::optional<HostLanguage> language = ParseHostLanguage(name);
    if (!language) {
      LogErrorF("LocalizationSettings: unknown language \"{}\" is skipped", name);
      continue;
    }
    LocalizationItem item;
    item.Language = *language;
    if (entry.contains("Icon") && entry["Icon"].is_string()) item.Icon = entry["Icon"].get<std::string>();
    if (entry.contains("Disabled") && entry["Disabled"].is_boolean()) item.Disabled = entry["Disabled"].get<bool>();
    settings.Items.push_back(std::move(item));
  }
  return settings;
}

LocalizationSettings LocalizationSettings::Load(const Resources& resources) {
  try {
    return FromJson(resources.LoadJson(ResourcePath));
  } catch (const std::exception& error) {
    LogErrorF("Error while loading settings from path {}: {}", ResourcePath, error.what());
    return {};
  }
}

}  // namespace mg
