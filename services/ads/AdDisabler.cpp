#include "services/ads/AdDisabler.h"

#include <limits>

namespace mg {

bool AdDisabler::ShouldDisableAds() const {
  if (adsDisabled_) return true;
  if (AdsDisabledInFirstGameSessions()) return true;
  IAdditionalAdDisabler* veto = additionalAdDisabler.Value();
  return veto != nullptr && veto->ShouldDisableAds();
}

bool AdDisabler::AdsDisabledInFirstGameSessions() const {
  return sessionCounter_ < interstitialConfig->General.InterstitialSessionStart;
}

void AdDisabler::RemoveAds() {
  adsDisabled_ = true;
  onAdDisable_.Dispatch();
  ScheduleSave();
}

void AdDisabler::Reset() {
  adsDisabled_ = false;
  ScheduleSave();
}

AdDisableSaveData AdDisabler::Serialize() {
  AdDisableSaveData save;
  save.ShouldDisable = adsDisabled_;
  save.SessionCounter = sessionCounter_;
  return save;
}

bool AdDisabler::Deserialize(const AdDisableSaveData& save, SaveTime) {
  adsDisabled_ = adsDisabled_ || save.ShouldDisable;
  // A reload in the same process applies the save again: its session is counted already.
  // A counter at its limit (a damaged save) stays there rather than wrapping round.
  const bool count = !hasSessionCounted_ && save.SessionCounter < std::numeric_limits<int>::max();
  sessionCounter_ = save.SessionCounter + (count ? 1 : 0);
  hasSessionCounted_ = true;
  return true;
}

}  // namespace mg
