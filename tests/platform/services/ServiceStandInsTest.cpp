/*
 * Drives the local AppsFlyer and Facebook substitutes and the event log against in-memory storage.
 * Callbacks handed to a service's post function wait in a queue that the test drains by hand,
 * which makes "on the next pass" an exact point in the test. Results are read back from the
 * listener, the captured log and the files under analytics/.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "platform/log/Log.h"
#include "platform/reflect/IsoTime.h"
#include "platform/services/LocalAppsFlyer.h"
#include "platform/services/LocalFacebookSdk.h"
#include "platform/services/ServiceEventLog.h"
#include "platform/storage/MemoryFileStorage.h"

namespace mg::test {
namespace {

// Stands for the main loop's job queue. The post member captures this, so a Posted must stay at
// its address and outlive the services that were given it.
struct Posted {
  void RunAll() {
    while (!jobs.empty()) {
      // The job leaves the queue before it runs, so jobs it posts are appended and handled by the
      // same RunAll.
      auto job = std::move(jobs.front());
      jobs.pop_front();
      job();
    }
  }
  std::deque<std::function<void()>> jobs;
  ServicePost post = [this](std::function<void()> job) { jobs.push_back(std::move(job)); };
};

TEST(ServiceEventLogTest, AppendsOneStampedLinePerEventAndSurvivesAFailedWrite) {
  MemoryFileStorage storage;
  UtcTime now = *ParseIsoUtc("2026-01-02T03:04:05.678Z");
  ServiceEventLog log(storage, [&] { return now; }, "x.jsonl");
  log.Write("first", {{"n", 1}});
  // Arms a failure for one write. The "lost" event then costs one error log entry, and no
  // exception leaves Write.
  storage.FailNextWrite();
  LogCapture capture;
  log.Write("lost");
  EXPECT_EQ(capture.CountAt(LogLevel::Error), 1);
  // The byte FF is not valid UTF-8. It is written as the replacement character EF BF BD, which
  // keeps the line valid JSON text.
  log.Write("bad\xff text");
  EXPECT_EQ(storage.ReadText("analytics/x.jsonl"),
            "{\"time\":\"2026-01-02T03:04:05.678Z\",\"event\":\"first\",\"params\":{\"n\":1}}\n"
            "{\"time\":\"2026-01-02T03:04:05.678Z\",\"event\":\"bad\xef\xbf\xbd text\",\"params\":{}}\n");
}

class RecordingListener : public IAppsFlyerConversionListener {
 public:
  void onConversionDataSuccess(const std::string& data) override { calls.push_back("success " + data); }
  void onConversionDataFail(const std::string& error) override { calls.push_back("fail " + error); }
  void onAppOpenAttribution(const std::string&) override {}
  void onAppOpenAttributionFailure(const std::string&) override {}
  std::vector<std::string> calls;
};

TEST(LocalAppsFlyerTest, DeliversTheConfiguredDataAfterTheStartFirstLaunchOnlyOncePerDataFolder) {
  MemoryFileStorage storage;
  Posted posted;
  RecordingListener listener;
  // Each call builds a new service over the same storage, so is_first_launch can turn from true to
  // false only through what the storage kept.
  const auto start = [&](LocalAppsFlyerOptions options) {
    LocalAppsFlyer service(storage, {}, posted.post, std::move(options));
    service.InitSdk("key", "app", &listener);
    service.StartSdk();
    EXPECT_TRUE(listener.calls.empty() || !posted.jobs.empty());  // nothing before the next pass
    // Drained while the service, a local of this lambda, still exists.
    posted.RunAll();
  };
  start({});
  start({.conversionData = R"({"af_status":"Non-organic","campaign":"c"})"});
  start({.failure = "network down"});
  EXPECT_EQ(listener.calls,
            (std::vector<std::string>{R"(success {"af_status":"Organic","is_first_launch":true})",
                                      R"(success {"af_status":"Non-organic","campaign":"c","is_first_launch":false})",
                                      "fail network down"}));
  // The developer key goes nowhere.
  EXPECT_EQ(storage.ReadText("analytics/appsflyer.jsonl").find("key"), std::string::npos);
}

TEST(LocalFacebookSdkTest, InitCompletesOnTheNextPassFailsOrNeverAsConfigured) {
  struct Case {
    LocalFacebookSdkOptions::InitOutcome outcome;
    bool called, initialized;
  };
  using enum LocalFacebookSdkOptions::InitOutcome;
  // Fails still calls the callback while IsInitialized stays false, so the callback alone does not
  // mean success. Never does neither.
  for (const Case& c : {Case{Completes, true, true}, Case{Fails, true, false}, Case{Never, false, false}}) {
    MemoryFileStorage storage;
    Posted posted;
    LocalFacebookSdk sdk(storage, {}, posted.post, {.init = c.outcome});
    bool called = false;
    sdk.Init([&] { called = true; });
    EXPECT_FALSE(sdk.IsInitialized());
    posted.RunAll();
    EXPECT_EQ(called, c.called);
    EXPECT_EQ(sdk.IsInitialized(), c.initialized);
  }
}

}  // namespace
}  // namespace mg::test
