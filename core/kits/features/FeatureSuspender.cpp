/*
 * Ties each suspendable feature to a stored boolean keyed by its id; writing the switch reaches
 * the feature through the stored value's callback.
 */
#include "core/kits/features/FeatureSuspender.h"

namespace mg {

void FeatureSuspender::ProcessSuspendedFeatures(const std::vector<std::shared_ptr<GameFeature>>& features) {
  features_ = features;
  if (!debugBuild_) return;
  for (const auto& feature : features_) {
    if (!feature->SupportsSuspension()) continue;
    // The callback keeps a raw pointer; the shared pointers in features_ hold the target alive.
    GameFeature* target = feature.get();
    suspended_[feature->Id()] = std::make_unique<PrefsStoredValue<bool>>(
        *Preferences, "Suspension.of." + feature->Id(), [target](const bool& value) { target->SetSuspendedTo(value); },
        false);
  }
}

void FeatureSuspender::SetFeatureSuspendedTo(const std::string& featureId, bool value) {
  if (!debugBuild_) return;
  if (auto it = suspended_.find(featureId); it != suspended_.end()) it->second->Value(value);
}

}  // namespace mg
