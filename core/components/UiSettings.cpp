#include "core/components/UiSettings.h"

#include <memory>
#include <optional>
#include <string>

#include "core/settings/SettingsAssetHolder.h"
#include "platform/log/Log.h"

namespace mg {

namespace {

std::unique_ptr<UiSettings>& Instance() {
  static std::unique_ptr<UiSettings> instance;
  return instance;
}

void ReadColor(const Json& json, const char* key, Color& out) {
  const auto it = json.find(key);
  if (it == json.end()) {
    LogWarningF("{} has no {}; the default colour is used", UiSettings::kPath, key);
    return;
  }
  std::optional<Color> color = it->is_string() ? Color::Parse(it->get<std::string>()) : std::nullopt;
  if (!color) {
    LogErrorF("{}: {} is not a colour (\"#RRGGBBAA\"); the default colour is used", UiSettings::kPath, key);
    return;
  }
  out = *color;
}

}  // namespace

const UiSettings* UiSettings::instance(const Resources& resources) {
  std::unique_ptr<UiSettings>& instance = Instance();
  if (instance) return instance.get();
  std::optional<Json> json = LoadSettingsJson(resources, kPath);
  if (!json) return nullptr;
  auto loaded = std::make_unique<UiSettings>();
  ReadColor(*json, "ColorPriceTooHigh", loaded->ColorPriceTooHigh);
  ReadColor(*json, "ColorPriceOk", loaded->ColorPriceOk);
  instance = std::move(loaded);
  return instance.get();
}

void UiSettings::Reset() { Instance().reset(); }

}  // namespace mg
