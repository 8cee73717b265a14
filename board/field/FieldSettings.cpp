#include "board/field/FieldSettings.h"

#include <optional>

#include "platform/di/Injector.h"
#include "platform/log/Log.h"
#include "platform/scene/Resources.h"

namespace mg {

FieldSettingsData FieldSettings::BuiltInData() {
  FieldSettingsData data;
  FieldModel m;
  m.name = "Default";
  m.width = 7;
  m.defenseRows = 3;
  m.enemiesRows = 7;
  m.space = {0.1f, 0.1f};
  m.defenceEnemySpace = 1;
  m.cameraMargin = {0.14f, 0.12f, 0.04f, 0.04f};
  m.spawnVerticalSize = 2;
  data.data.push_back(m);
  return data;
}

bool FieldSettings::Load(const Resources& resources) {
  std::optional<std::string> text;
  try {
    text = resources.TryLoadText(kPath);
  } catch (const std::exception& e) {
    LogErrorF("settings asset {} cannot be read: {}; using the built-in layout", kPath, e.what());
    return false;
  }
  if (!text) {
    LogErrorF("settings asset {} is missing from {}; using the built-in layout", kPath, resources.Root().string());
    return false;
  }
  try {
    Data = FieldSettingsData::FromJson(*text);
    return true;
  } catch (const std::exception& e) {
    LogErrorF("settings asset {} refused: {}; using the built-in layout", kPath, e.what());
    return false;
  }
}

void FieldSettings::PostConstruct() { Load(*resources); }

}  // namespace mg
