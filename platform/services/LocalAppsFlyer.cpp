/*
 * Logs calls as events and answers the first StartSdk with one posted delivery of the configured
 * failure or conversion data. InitSdk must have set the listener by then, or nothing is delivered.
 */
#include "platform/services/LocalAppsFlyer.h"

#include "platform/log/Log.h"

namespace mg {

void LocalAppsFlyer::InitSdk(std::string_view, std::string_view appId, IAppsFlyerConversionListener* listener) {
  listener_ = listener;
  log_.Write("init", {{"app_id", std::string(appId)}, {"customer_user_id", customerUserId_}, {"debug", debug_}});
}

void LocalAppsFlyer::StartSdk() {
  if (started_) return;
  started_ = true;
  log_.Write("start");
  post_([this] { Deliver(); });
}

void LocalAppsFlyer::Deliver() {
  if (listener_ == nullptr) return;
  // A failure returns before the marker is written, so a later successful delivery can still
  // report the first launch.
  if (options_.failure) {
    listener_->onConversionDataFail(*options_.failure);
    return;
  }
  Json data = Json::parse(options_.conversionData, nullptr, false);
  if (data.is_discarded() || !data.is_object()) {
    // Handed over as it stands: the listener's handling of bad data is what a test wants to see.
    listener_->onConversionDataSuccess(options_.conversionData);
    return;
  }
  // Stays true if the storage check throws; if only the write fails, a later run can count as a
  // first launch again.
  bool firstLaunch = true;
  try {
    firstLaunch = !storage_.Exists(LaunchedMarker);
    if (firstLaunch) storage_.WriteText(LaunchedMarker, "");
  } catch (const std::exception& error) {
    LogErrorF("The first-launch marker could not be kept: {}", error.what());
  }
  // Replaces any is_first_launch already in the configured data.
  data["is_first_launch"] = firstLaunch;
  listener_->onConversionDataSuccess(data.dump());
}

void LocalAppsFlyer::SendEvent(std::string_view name, const std::map<std::string, std::string>& values) {
  Json params = Json::object();
  for (const auto& [key, value] : values) params[key] = value;
  log_.Write(name, std::move(params));
}

void LocalAppsFlyer::Log(std::string_view method, std::string_view text) {
  LogInfoF("AppsFlyer {}: {}", method, text);
}

}  // namespace mg
