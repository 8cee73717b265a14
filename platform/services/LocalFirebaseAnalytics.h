#pragma once
// The analytics service's local stand-in: each call becomes a line of
// "analytics/firebase.jsonl" (user id and user properties as the events "set_user_id" and
// "set_user_property"). Tests can make the next call throw, as a failing SDK would.
#include <stdexcept>

#include "platform/services/IFirebaseAnalytics.h"
#include "platform/services/ServiceEventLog.h"

namespace mg {

class LocalFirebaseAnalytics final : public IFirebaseAnalytics {
 public:
  static constexpr const char* FileName = "firebase.jsonl";

  LocalFirebaseAnalytics(IFileStorage& storage, ServiceEventLog::Clock utcNow) : log_(storage, std::move(utcNow), FileName) {}

  void SetUserId(std::string_view userId) override;
  void LogEvent(std::string_view name) override;
  void LogEvent(std::string_view name, std::string_view parameterName, std::int64_t value) override;
  void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) override;
  void LogEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;

  /// The next call throws std::runtime_error and records nothing.
  void FailNextCall() { failNext_ = true; }
  const ServiceEventLog& Log() const { return log_; }

 private:
  void Write(std::string_view event, Json params);
  ServiceEventLog log_;
  bool failNext_ = false;
};

}  // namespace mg
