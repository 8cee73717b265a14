/*
 * Keeps the registered features and takes them through a game's run: a feature listens from
 * registration, is settled or left listening at the start signal, and is dropped on reload.
 */
#include "core/kits/features/FeatureSet.h"

#include <utility>

namespace mg {

void FeatureSet::PostConstruct() {
  GameStartedSignal->AddListener(*this, &FeatureSet::OnGameStarted);
  GameIsReloadingSignal->AddListener(*this, &FeatureSet::OnGameIsReloading);
}

void FeatureSet::RegisterFeature(std::shared_ptr<GameFeature> feature) {
  Binder->Inject(*feature);
  feature->Subscribe();
  features_.push_back(std::move(feature));
}

GameFeature* FeatureSet::GetFeatureById(const std::string& id) const {
  for (const auto& feature : features_) {
    if (feature->Id() == id) return feature.get();
  }
  return nullptr;
}

void FeatureSet::OnGameStarted() {
  // Stored switches go first because IsAvailable() below reads the suspended flag they set.
  FeatureSuspender->ProcessSuspendedFeatures(features_);
  // A copy, so a registration made during the loop cannot invalidate it.
  const auto features = features_;
  for (const auto& feature : features) {
    if (feature->IsAvailable()) {
      feature->SettleAsAvailable();
    } else {
      feature->Subscribe();
    }
  }
}

void FeatureSet::OnGameIsReloading() {
  const auto features = std::move(features_);
  features_.clear();
  for (const auto& feature : features) feature->Unsubscribe();
}

}  // namespace mg
