/*
 * Returning without Fail lets the sequence continue; otherwise the refusal is dispatched before
 * the command fails.
 */
#include "ui/commands/CheckAdsAvailable.h"

#include "platform/log/Log.h"

namespace mg {

void CheckAdsAvailable::Execute() {
  if (Advertiser->HasRewardedVideos()) return;
  LogWarning("Ads is not available, skip last chance window");
  LastChanceDecisionSignal->Dispatch(false);
  Fail();
}

}  // namespace mg
