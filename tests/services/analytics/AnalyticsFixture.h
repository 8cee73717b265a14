#pragma once
// The four outside services' local stand-ins over an in-memory data folder, the jobs they
// post to the main thread, and the lines their files hold.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/reflect/IsoTime.h"
#include "platform/services/LocalAdjust.h"
#include "platform/services/LocalAppsFlyer.h"
#include "platform/services/LocalFacebookSdk.h"
#include "platform/services/LocalFirebaseAnalytics.h"
#include "platform/storage/MemoryFileStorage.h"
#include "services/analytics/AdjustPlatformSettings.h"

namespace mg::test {

/// The lines of one service's file, parsed; none when the file does not exist.
inline std::vector<Json> ServiceLines(const IFileStorage& storage, const std::string& fileName) {
  const std::string path = std::string(ServiceEventLog::Folder) + "/" + fileName;
  std::vector<Json> lines;
  if (!storage.Exists(path)) return lines;
  const std::string text = storage.ReadText(path);
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    EXPECT_NE(end, std::string::npos) << "a line of " << path << " has no end";
    if (end == std::string::npos) break;
    lines.push_back(Json::parse(text.substr(start, end - start)));
    start = end + 1;
  }
  return lines;
}

/// The event names of one service's file, in order.
inline std::vector<std::string> ServiceEvents(const IFileStorage& storage, const std::string& fileName) {
  std::vector<std::string> names;
  for (const Json& line : ServiceLines(storage, fileName)) names.push_back(line.at("event").get<std::string>());
  return names;
}

/// Tokens in the form the account's tokens have; the table binds three of the game's names.
inline AdjustPlatformSettingsData TestAdjustTokens() {
  AdjustPlatformSettingsData data;
  data.AppToken = "a1b2c3d4e5f6";
  data.RevenueEventToken = "rev001";
  data.EventNameToTokenBinding = {{"TutorialStart", "tut001"}, {"TutorialEnd", "tut002"},
                                  {"ShowAdRewarded", "rwd001"}, {"HighScore1000", "hs1000"}};
  return data;
}

struct ServiceStandIns {
  ServiceStandIns(LocalFacebookSdkOptions facebookOptions = {}, LocalAppsFlyerOptions appsFlyerOptions = {})
      : facebook(storage, now, post, std::move(facebookOptions)),
        appsFlyer(storage, now, post, std::move(appsFlyerOptions)) {}

  /// Runs the posted jobs, as the main thread's next pass does.
  void RunPosted() {
    while (!jobs.empty()) {
      auto job = std::move(jobs.front());
      jobs.pop_front();
      job();
    }
  }

  MemoryFileStorage storage;
  UtcTime time = *ParseIsoUtc("2026-03-01T10:00:00Z");
  ServiceEventLog::Clock now = [this] { return time; };
  std::deque<std::function<void()>> jobs;
  ServicePost post = [this](std::function<void()> job) { jobs.push_back(std::move(job)); };
  LocalFirebaseAnalytics firebase{storage, now};
  LocalFacebookSdk facebook;
  LocalAdjust adjust{storage, now};
  LocalAppsFlyer appsFlyer;
};

}  // namespace mg::test
