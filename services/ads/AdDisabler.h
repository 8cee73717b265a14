#pragma once
// Whether the game shows ads: not once they were removed (saved, and a save can never turn
// them back on), not before the session InterstitialSessionStart, and not while the optional
// extra veto (the Endless mode's) says so. Sessions are counted once per process, when the
// save is applied.
#include "core/contracts/IAdDisabler.h"
#include "core/contracts/IAdditionalAdDisabler.h"
#include "core/contracts/InterstitialConfig.h"
#include "platform/di/LazyInject.h"
#include "services/ads/AdDisableSaveData.h"
#include "services/saves/SaveableComponent.h"

namespace mg {

class AdDisabler final : public SaveableComponent<AdDisableSaveData>, public IAdDisabler {
 public:
  /// Removed, or a session before InterstitialSessionStart, or the extra veto; asked afresh
  /// each time, each term only when the earlier ones are false.
  bool ShouldDisableAds() const override;
  /// Turns ads off, raises OnAdDisable and asks for a save.
  void RemoveAds() override;
  Signal<>& OnAdDisable() override { return onAdDisable_; }

  /// This session comes before the first one with ads.
  bool AdsDisabledInFirstGameSessions() const;
  /// Turns removed ads back on and asks for a save (a debug reset).
  void Reset();

  int SessionCounter() const { return sessionCounter_; }

  AdDisableSaveData Serialize() override;
  /// Ads stay removed if either side says so; the session counts once per process.
  bool Deserialize(const AdDisableSaveData& save, SaveTime lastSaveTime) override;

 private:
  Inject<mg::InterstitialConfig> interstitialConfig;
  LazyInject<IAdditionalAdDisabler> additionalAdDisabler;
  MG_INJECT_DERIVED(SaveableComponent<AdDisableSaveData>, interstitialConfig, additionalAdDisabler)

  Signal<> onAdDisable_;
  bool adsDisabled_ = false;
  int sessionCounter_ = 0;
  bool hasSessionCounted_ = false;
};

}  // namespace mg
