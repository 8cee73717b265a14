/*
 * Moves each feature whose level is reached from the locked list to the unlocked one and returns
 * copies of those just moved.
 */
#include "modes/stages/EndlessModeFeatureUnlocker.h"

namespace mg {

bool EndlessModeFeature::TryUnlock(int level) {
  if (!Locked || unlockParameters.levelToUnlock > level) return false;
  Locked = false;
  return true;
}

std::vector<EndlessModeFeature> EndlessModeFeatureUnlocker::UnlockFeatures(int level) {
  std::vector<EndlessModeFeature> unlocked;
  std::vector<EndlessModeFeature> stillLocked;
  for (EndlessModeFeature& feature : lockedFeatures) {
    // TryUnlock clears Locked before the copies are made, so both carry the unlocked state.
    if (feature.TryUnlock(level)) {
      unlockedFeatures.push_back(feature);
      unlocked.push_back(feature);
    } else {
      stillLocked.push_back(feature);
    }
  }
  lockedFeatures = std::move(stillLocked);
  return unlocked;
}

}  // namespace mg
