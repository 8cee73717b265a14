/*
 * Passes a fixed selection of game events to the service, with the shorter overloads wrapping
 * their arguments in a parameter map so that filtering and text conversion happen in one place.
 */
#include "services/analytics/AppsFlyerPlatform.h"

#include "services/analytics/AnalyticsValueText.h"

namespace mg {

// The transparent comparator std::less<> lets a string_view be looked up without building a
// std::string.
const std::set<std::string, std::less<>> AppsFlyerPlatform::trackableEvents = {
    "TutorialStart", "TutorialEnd",   "ShowAdRewarded", "ShowAdInt",     "ReturnOn3rdDay",
    "HighScore1000", "HighScore3000", "HighScore6000",  "HighScore9000", "HighScore8000",
    "HighScore10k",  "DoubleGems",    "Watch20"};

void AppsFlyerPlatform::TrackGameEvent(std::string_view name) { TrackGameEvent(name, AnalyticsParameters{}); }

void AppsFlyerPlatform::TrackGameEvent(std::string_view name, std::string_view parameterName, int value) {
  TrackGameEvent(name, AnalyticsParameters{{std::string(parameterName), std::int32_t{value}}});
}

void AppsFlyerPlatform::TrackGameEvent(std::string_view name, std::string_view parameterName,
                                       std::string_view value) {
  TrackGameEvent(name, AnalyticsParameters{{std::string(parameterName), std::string(value)}});
}

void AppsFlyerPlatform::TrackGameEvent(std::string_view name, const AnalyticsParameters& parameters) {
  // Events outside the set are dropped silently, and case counts: "HighScore10k" passes but
  // "HighScore10K" does not.
  if (!trackableEvents.contains(name)) return;
  std::map<std::string, std::string> values;
  for (const auto& [key, value] : parameters) values[key] = AnalyticsValueText(value);
  service_.SendEvent(name, values);
}

}  // namespace mg
