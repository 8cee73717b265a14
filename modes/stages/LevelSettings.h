/*
 * Wraps the level list and the stage list in separate records with a single "data" field, and
 * gives each its own settings type.
 */
#pragma once
// The designer-made levels and stages ("Settings/LevelSettingsData", "Settings/EndlessModeSettingsData").
#include <vector>

#include "core/settings/SettingsAssetHolder.h"
#include "modes/stages/EndlessModeStageModel.h"
#include "modes/stages/LevelModel.h"

namespace mg {

struct LevelSettingsData {
  std::vector<LevelModel> data;
  static auto Describe() { return Fields(Field("data", &LevelSettingsData::data)); }
};

class LevelSettings : public InspectorSettings<LevelSettingsData> {};

// Shaped like LevelSettingsData but a distinct type, so the two InspectorSettings bases differ.
struct EndlessModeSettingsData {
  std::vector<EndlessModeStageModel> data;
  static auto Describe() { return Fields(Field("data", &EndlessModeSettingsData::data)); }
};

/// Not bound by the game.
class EndlessModeSettings : public InspectorSettings<EndlessModeSettingsData> {};

}  // namespace mg
