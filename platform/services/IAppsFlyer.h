#pragma once
// The attribution service that reports conversion data. Callbacks arrive on the main thread.
#include <map>
#include <string>
#include <string_view>

namespace mg {

/// Receives what the service found out about this install.
class IAppsFlyerConversionListener {
 public:
  virtual ~IAppsFlyerConversionListener() = default;
  /// The conversion data, as the service's JSON text.
  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

class IAppsFlyer {
 public:
  virtual ~IAppsFlyer() = default;
  virtual void SetIsDebug(bool debug) = 0;
  virtual void SetCustomerUserId(std::string_view userId) = 0;
  /// Sets the account (the developer key is never logged) and the listener, which must outlive
  /// the service or be replaced.
  virtual void InitSdk(std::string_view developerKey, std::string_view appId,
                       IAppsFlyerConversionListener* listener) = 0;
  /// Starts reporting; the conversion data follows on a later update.
  virtual void StartSdk() = 0;
  /// One event with text values.
  virtual void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) = 0;
  /// The service's own log.
  virtual void Log(std::string_view method, std::string_view text) = 0;
};

}  // namespace mg
