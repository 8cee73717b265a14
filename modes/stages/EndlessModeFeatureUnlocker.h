#pragma once
// Features a stage-built Endless mode would unlock by level ("Settings/EndlessModeFeatureSettingsData").
// Nothing fills its locked list, so nothing is ever unlocked.
#include <string>
#include <vector>

#include "core/settings/SettingsAssetHolder.h"

namespace mg {

struct EndlessModeFeatureUnlockParameters {
  int levelToUnlock = 0;
  bool operator==(const EndlessModeFeatureUnlockParameters&) const = default;
  static auto Describe() { return Fields(Field("levelToUnlock", &EndlessModeFeatureUnlockParameters::levelToUnlock)); }
};

struct EndlessModeFeature {
  EndlessModeFeatureUnlockParameters unlockParameters;
  /// The feature-unlocked pop-up's template path.
  std::string uiElement;
  std::string name;
  bool Locked = true;

  bool operator==(const EndlessModeFeature&) const = default;

  /// Unlocks the feature when `level` reaches its level; true when it did.
  bool TryUnlock(int level);

  static auto Describe() {
    using F = EndlessModeFeature;
    return Fields(Field("unlockParameters", &F::unlockParameters), Field("uiElement", &F::uiElement),
                  Field("name", &F::name));
  }
};

struct EndlessModeFeatureSettingsData {
  std::vector<EndlessModeFeature> features;
  static auto Describe() { return Fields(Field("features", &EndlessModeFeatureSettingsData::features)); }
};

class EndlessModeFeatureUnlocker : public InspectorSettings<EndlessModeFeatureSettingsData> {
 public:
  /// Unlocks, moves to the unlocked list and returns the locked features `level` reaches.
  std::vector<EndlessModeFeature> UnlockFeatures(int level);

  std::vector<EndlessModeFeature> unlockedFeatures;
  std::vector<EndlessModeFeature> lockedFeatures;
};

}  // namespace mg
