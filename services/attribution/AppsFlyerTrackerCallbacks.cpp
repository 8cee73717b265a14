/*
 * Takes the attribution service's callbacks and turns successful conversion data into analytics
 * events and user properties. The raw text is logged first, then parsed in full, and only then
 * does Forward() send anything. The error and app-open callbacks just log their text and leave the
 * analytics service alone.
 */
#include "services/attribution/AppsFlyerTrackerCallbacks.h"

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "services/attribution/AfAttributionData.h"
#include "services/attribution/CampaignCategory.h"

namespace mg {
namespace {

// Strings are returned as they are and numbers are formatted by fmt, so a cost of 12.5 becomes
// "12.5" and an unset one becomes empty text.
template <typename T>
std::string TextOrEmpty(const std::optional<T>& value) {
  if (!value) return {};
  if constexpr (std::is_same_v<T, std::string>) return *value;
  else return fmt::format("{}", *value);
}

}  // namespace

void AppsFlyerTrackerCallbacks::Awake() {
  LogInfo("AppsFlyerTrackerCallbacks on Start");
}

void AppsFlyerTrackerCallbacks::onConversionDataSuccess(const std::string& conversionData) {
  attribution_.Log("didReceiveConversionData", conversionData);
  // Keeps parse and forwarding errors from passing into the service that made the callback.
  try {
    Forward(AfAttributionData::Parse(conversionData));
  } catch (...) {
    LogCurrentException("The conversion data could not be forwarded");
  }
}

// Sends events first, then user properties, then the log line. An exception skips all steps after
// it, so the order decides what a partial delivery contains.
void AppsFlyerTrackerCallbacks::Forward(const AfAttributionData& data) {
  const std::string campaign = TextOrEmpty(data.Campaign);
  const std::string source = TextOrEmpty(data.MediaSource);
  // The data's own flag decides this; no marker is stored, so a second delivery with the flag set
  // sends the event again.
  if (data.IsFirstLaunch) {
    analytics_.LogEvent("af_first_open",
                        {{std::string(IFirebaseAnalytics::ParameterCampaign), campaign},
                         {std::string(IFirebaseAnalytics::ParameterSource), source},
                         {"status", TextOrEmpty(data.AfStatus)},
                         {"cost_cents_usd", static_cast<double>(data.CostCentsUsd.value_or(0))},
                         {"orig_cost", static_cast<double>(data.OrigCost.value_or(0))}});
  }
  // Tests that the member is present, not that it has text, so an empty campaign name still sends
  // the event.
  if (data.Campaign) {
    analytics_.LogEvent(IFirebaseAnalytics::EventCampaignDetails,
                        {{std::string(IFirebaseAnalytics::ParameterCampaign), campaign},
                         {std::string(IFirebaseAnalytics::ParameterSource), source}});
  }
  // These properties are set on every delivery, and a missing member is passed as empty text
  // instead of being skipped.
  analytics_.SetUserProperty("af_campaign", campaign);
  analytics_.SetUserProperty("af_campaign_id", TextOrEmpty(data.CampaignID));
  analytics_.SetUserProperty("af_cost_cents", TextOrEmpty(data.CostCentsUsd));
  analytics_.SetUserProperty("af_orig_cost", TextOrEmpty(data.OrigCost));
  analytics_.SetUserProperty("af_media_source", source);
  analytics_.SetUserProperty("af_status", TextOrEmpty(data.AfStatus));
  analytics_.SetUserProperty("af_adgroup_id", TextOrEmpty(data.AdGroupID));
  analytics_.SetUserProperty("af_adset", TextOrEmpty(data.Adset));
  analytics_.SetUserProperty("af_adset_id", TextOrEmpty(data.AdsetID));
  analytics_.SetUserProperty("af_cpi", TextOrEmpty(data.Cpi));
  analytics_.SetUserProperty("af_channel", TextOrEmpty(data.AfChannel));
  // Needs both conditions: later launches do not set the category, and without a campaign there is
  // no name to classify.
  if (data.IsFirstLaunch && data.Campaign) analytics_.SetUserProperty("af_category", CampaignCategory::Of(campaign));
  LogInfo(data.ToString());
}

void AppsFlyerTrackerCallbacks::onConversionDataFail(const std::string& error) {
  attribution_.Log("didReceiveConversionDataWithError", error);
}

void AppsFlyerTrackerCallbacks::onAppOpenAttribution(const std::string& attributionData) {
  attribution_.Log("onAppOpenAttribution", attributionData);
}

void AppsFlyerTrackerCallbacks::onAppOpenAttributionFailure(const std::string& error) {
  attribution_.Log("onAppOpenAttributionFailure", error);
}

}  // namespace mg
