#include "core/settings/SettingsAssetHolder.h"

#include "platform/log/Log.h"
#include "platform/scene/Resources.h"

namespace mg {

std::optional<Json> LoadSettingsJson(const Resources& resources, const std::string& path) {
  const std::string failure = "Error while loading settings from path " + path;
  std::optional<std::string> text;
  try {
    text = resources.TryLoadText(path);
  } catch (const std::exception& error) {
    LogErrorF("{}: {}", failure, error.what());
    return std::nullopt;
  }
  if (!text) {
    LogError(failure);
    return std::nullopt;
  }
  ReadResult result;
  std::optional<Json> json = ParseJsonText(*text, result);
  if (!json || !json->is_object()) {
    LogErrorF("{}: {}", failure, json ? "the asset is not a JSON object" : result.ToString());
    return std::nullopt;
  }
  return json;
}

void ReportSettingsErrors(const std::string& path, const ReadResult& result) {
  if (!result.Ok()) LogErrorF("Settings {}: values kept at their defaults: {}", path, result.ToString());
}

}  // namespace mg
