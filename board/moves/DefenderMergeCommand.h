#pragma once
// Two defenders of one level merge: dragging stops, the two meet in a short animation, both
// leave their slots and a defender one level up (two with the run's merge boost), of the
// receiving defender's type, scales in on the receiving slot. The merge is reported; when it
// reaches a new highest tier an interstitial may show first; then the player's move ends.
// Does not hold its sequence. Fails quietly, the dragged defender back on its slot, for a
// record that no longer holds.
#include <memory>

#include "board/defenders/DefenderAnimationSettings.h"
#include "board/field/IDefenceField.h"
#include "board/signals/GameSignals.h"
#include "core/context/ICoroutineProvider.h"
#include "core/contracts/IAdvertiser.h"
#include "core/contracts/IGameModifiersProvider.h"
#include "core/contracts/ILevelAnalytic.h"
#include "core/contracts/InterstitialAdsConfiguration.h"
#include "platform/di/Injector.h"
#include "platform/signals/Command.h"
#include "platform/tween/TweenEngine.h"

namespace mg {

class DefenderMergeCommand : public SignalCommand<DefenderMergeWith> {
  Inject<DefenderLoadSignal> defenderLoadSignal;
  Inject<PlayerEndMove> playerEndMoveSignal;
  Inject<SetDragEnabledSignal> SetDragEnabled;
  Inject<mg::DefenderAnimationSettings> DefenderAnimationSettings;
  Inject<ILevelAnalytic> levelAnalytic;
  Inject<IAdvertiser> InterstitialAd;
  Inject<IDefenceField> DefenceField;
  Inject<InterstitialAdsConfiguration> IntAdCfg;
  Inject<IGameModifiersProvider> GameModifiersProvider;
  Inject<ICoroutineProvider> Coroutiner;
  Inject<TweenEngine> Tweens;
  Inject<Injector> Container;
  MG_INJECT(defenderLoadSignal, playerEndMoveSignal, SetDragEnabled, DefenderAnimationSettings, levelAnalytic,
            InterstitialAd, DefenceField, IntAdCfg, GameModifiersProvider, Coroutiner, Tweens, Container)

 public:
  /// The interstitial's placement after a merge to a new tier.
  static constexpr const char* kNewTierPlacement = "MergeNewTier";

  void Execute() override;

 private:
  void OnMeet();
  void EndMove(bool showAd);
  static Routine EndAfterAd(std::shared_ptr<DefenderMergeCommand> self);

  DefenderAnimationSettingsData data;
};

}  // namespace mg
