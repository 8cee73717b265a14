#pragma once
// The conversion attribution service's local stand-in: events become lines of
// "analytics/appsflyer.jsonl"; after StartSdk, on the main thread's next pass, the listener
// receives the configured conversion data (or the configured failure). The data says first
// launch only on this data folder's first start, which a marker file remembers.
#include <optional>
#include <string>

#include "platform/services/IAppsFlyer.h"
#include "platform/services/ServiceEventLog.h"

namespace mg {

struct LocalAppsFlyerOptions {
  /// The conversion data as a JSON object; its "is_first_launch" is set by the stand-in.
  std::string conversionData = R"({"af_status":"Organic"})";
  /// When set, the listener is told that the data could not be had, with this error.
  std::optional<std::string> failure;
};

class LocalAppsFlyer final : public IAppsFlyer {
 public:
  static constexpr const char* FileName = "appsflyer.jsonl";
  /// Present once conversion data was delivered on this data folder.
  static constexpr const char* LaunchedMarker = "analytics/appsflyer.launched";

  using Options = LocalAppsFlyerOptions;

  LocalAppsFlyer(IFileStorage& storage, ServiceEventLog::Clock utcNow, ServicePost post, Options options = {})
      : storage_(storage), log_(storage, std::move(utcNow), FileName), post_(std::move(post)),
        options_(std::move(options)) {}

  void SetIsDebug(bool debug) override { debug_ = debug; }
  void SetCustomerUserId(std::string_view userId) override { customerUserId_ = userId; }
  void InitSdk(std::string_view developerKey, std::string_view appId, IAppsFlyerConversionListener* listener) override;
  void StartSdk() override;
  void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) override;
  void Log(std::string_view method, std::string_view text) override;

  bool Started() const { return started_; }
  const std::string& CustomerUserId() const { return customerUserId_; }

 private:
  void Deliver();
  IFileStorage& storage_;
  ServiceEventLog log_;
  ServicePost post_;
  Options options_;
  IAppsFlyerConversionListener* listener_ = nullptr;
  std::string customerUserId_;
  bool debug_ = false;
  bool started_ = false;
};

}  // namespace mg
