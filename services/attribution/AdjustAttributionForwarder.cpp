/*
 * Hands an attribution to the analytics service, through the given post function when there is
 * one, otherwise at once on the calling thread.
 */
#include "services/attribution/AdjustAttributionForwarder.h"

#include "platform/log/Log.h"

namespace mg {

void AdjustAttributionForwarder::OnAttributionChanged(const AdjustAttribution& attribution) {
  // The attribution is captured by copy because posted work may run after the callback has
  // returned. Errors are caught inside the lambda, since a try around the post would miss those
  // thrown later.
  auto forward = [this, attribution] {
    try {
      Forward(attribution);
    } catch (...) {
      LogCurrentException("The attribution could not be forwarded");
    }
  };
  if (post_) post_(std::move(forward));
  else forward();
}

void AdjustAttributionForwarder::Forward(const AdjustAttribution& attribution) {
  const std::string campaign = attribution.Campaign.value_or("");
  const std::string network = attribution.Network.value_or("");
  const std::string status = attribution.Campaign ? "paid" : "organic";
  // The key's presence is what counts, not its value, so storing 0 is enough. It is stored after
  // the event, so if LogEvent throws, the next attribution tries again.
  if (!preferences_.HasKey(SentKey)) {
    analytics_.LogEvent("af_first_open", {{std::string(IFirebaseAnalytics::ParameterCampaign), campaign},
                                          {std::string(IFirebaseAnalytics::ParameterSource), network},
                                          {"status", status}});
    preferences_.SetInt(SentKey, 0);
  }
  analytics_.SetUserProperty("af_campaign", campaign);
  analytics_.SetUserProperty("af_media_source", network);
  analytics_.SetUserProperty("af_status", status);
}

}  // namespace mg
