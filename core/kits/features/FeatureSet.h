#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/kits/features/IFeatureSet.h"
#include "core/kits/features/IFeatureSuspender.h"
#include "core/logic/LogicSignals.h"
#include "platform/di/Inject.h"
#include "platform/di/Injector.h"

namespace mg {

class FeatureSet : public IFeatureSet, public LifetimeOwner {
  Inject<Injector> Binder;
  Inject<IFeatureSuspender> FeatureSuspender;
  Inject<GameStarted> GameStartedSignal;
  Inject<GameIsReloading> GameIsReloadingSignal;
  MG_INJECT(Binder, FeatureSuspender, GameStartedSignal, GameIsReloadingSignal)

 public:
  void PostConstruct();

  void RegisterFeature(std::shared_ptr<GameFeature> feature) override;
  GameFeature* GetFeatureById(const std::string& id) const override;
  const std::vector<std::shared_ptr<GameFeature>>& Features() const override { return features_; }

 private:
  /// Applies the stored switches, then lets every feature not yet available listen; those
  /// already available are settled quietly.
  void OnGameStarted();
  /// Stops every feature listening and forgets them all.
  void OnGameIsReloading();

  std::vector<std::shared_ptr<GameFeature>> features_;
};

}  // namespace mg
