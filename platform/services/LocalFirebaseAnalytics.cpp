#include "platform/services/LocalFirebaseAnalytics.h"

namespace mg {

void LocalFirebaseAnalytics::Write(std::string_view event, Json params) {
  if (failNext_) {
    failNext_ = false;
    throw std::runtime_error("analytics service failed");
  }
  log_.Write(event, std::move(params));
}

void LocalFirebaseAnalytics::SetUserId(std::string_view userId) {
  Write("set_user_id", {{"user_id", std::string(userId)}});
}

void LocalFirebaseAnalytics::LogEvent(std::string_view name) { Write(name, Json::object()); }

void LocalFirebaseAnalytics::LogEvent(std::string_view name, std::string_view parameterName, std::int64_t value) {
  Write(name, {{std::string(parameterName), value}});
}

void LocalFirebaseAnalytics::LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) {
  Write(name, {{std::string(parameterName), std::string(value)}});
}

void LocalFirebaseAnalytics::LogEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters) {
  Json params = Json::object();
  for (const auto& parameter : parameters)
    std::visit([&](const auto& value) { params[parameter.Name] = value; }, parameter.Value);
  Write(name, std::move(params));
}

void LocalFirebaseAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  Write("set_user_property", {{"name", std::string(name)}, {"value", std::string(value)}});
}

}  // namespace mg
