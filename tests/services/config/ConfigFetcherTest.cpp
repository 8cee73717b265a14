/*
 * Exercises the fetcher that lays fetched values over local defaults, and above all the race
 * between the end of a fetch and the end of the wait for it. The source hands out a task that the
 * test finishes by hand, and time moves only through the test clock, so both sides of the 5000 ms
 * limit are hit exactly. Defaults go in first, then the fetch starts, then a wait may begin;
 * reading is allowed once the process has ended, and from then on the table no longer changes.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/async/MainThreadDispatcher.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/Timers.h"
#include "platform/log/Log.h"
#include "platform/time/TestClock.h"
#include "services/config/ConfigErrors.h"
#include "services/config/ConfigFetcher.h"

namespace mg::test {
namespace {

/// A source whose fetch the test ends, with the values it then serves.
class ScriptedSource : public IConfigServiceWrapper {
 public:
  // The task stays open until the test calls SetResult or SetException on done, which decides when
  // and how the fetch ends.
  Task<void> FetchAsync() override { return done.GetTask(); }
  bool ApplyFetched() override { return true; }
  // The keys come from a std::map and are therefore sorted, whatever order a test writes them in.
  // The multi-key result and the list of available configs both depend on that.
  std::vector<std::string> GetKeys(std::string_view) override {
    std::vector<std::string> keys;
    for (const auto& entry : values) keys.push_back(entry.first);
    return keys;
  }
  std::string GetValue(std::string_view key, std::string_view) override { return ReplaceNewlineMarks(values.at(std::string(key))); }

  std::map<std::string, std::string> values;
  TaskCompletionSource<void> done;
};

class ConfigFetcherTest : public ::testing::Test {
 protected:
  ConfigFetcherTest() : timers(clock) {}

  /// Starts a fetcher with local defaults and waits 5000 ms of clock time for it.
  Task<void> StartAndWait() {
    fetcher->SetDefault({{"level", "[{\"id\":1}]"}, {"Interstitial_Global", "{\"local\":true}"}});
    fetcher->StartFetching();
    return fetcher->WaitFor(timers.Delay(5000));
  }
  // The clock has to move before the timers are checked, as they compare against it. Posted work
  // runs in between, so it lands ahead of a timer that falls due in the same frame.
  void Advance(double seconds) {
    clock.Frame(seconds);
    dispatcher.RunPosted();
    timers.Check();
  }

  MainThreadDispatcher dispatcher;
  // Declared above timers, which is constructed from it.
  TestClock clock;
  Timers timers;
  std::shared_ptr<ScriptedSource> source = std::make_shared<ScriptedSource>();
  std::shared_ptr<ConfigFetcher> fetcher = std::make_shared<ConfigFetcher>(source);
  LogCapture log;
};

TEST_F(ConfigFetcherTest, AFetchEndingJustBeforeTheWaitEndsFillsTheTable) {
  Task<void> wait = StartAndWait();
  // Setting the values after the start is fine, because the fetcher asks for them only when the
  // fetch task ends.
  source->values = {{"interstitial_Global", "{\"remote\":true}"}};
  Advance(4.999);
  EXPECT_FALSE(wait.IsCompleted());
  source->done.SetResult();
  EXPECT_TRUE(wait.IsCompleted());
  // Brings the clock to 5.001 s, past the limit. A wait that has already ended must neither log a
  // timeout nor bring the defaults back.
  Advance(0.002);
  EXPECT_EQ(fetcher->GetConfigOf("interstitial_global"), "{\"remote\":true}");
  EXPECT_FALSE(fetcher->WasTimedOut());
  EXPECT_FALSE(log.Contains("Configs fetching timeout reached."));
}

TEST_F(ConfigFetcherTest, AFetchEndingJustAfterTheWaitLeavesTheDefaultsForGood) {
  Task<void> wait = StartAndWait();
  source->values = {{"interstitial_Global", "{\"remote\":true}"}, {"late", "1"}};
  Advance(4.999);
  EXPECT_FALSE(wait.IsCompleted());
  Advance(0.002);
  EXPECT_TRUE(wait.IsCompleted());
  EXPECT_EQ(log.Count("Configs fetching timeout reached."), 1);
  EXPECT_EQ(fetcher->GetConfigOf("Interstitial_Global"), "{\"local\":true}");
  source->done.SetResult();  // arrives at 5001 ms
  EXPECT_EQ(fetcher->GetConfigOf("interstitial_global"), "{\"local\":true}");
  // This key exists only in the late answer, so the error shows that nothing of it was merged, not
  // even keys without a default.
  EXPECT_THROW(fetcher->GetConfigOf("late"), ConfigKeyNotFoundError);
}

TEST_F(ConfigFetcherTest, KeysInOtherCapitalsLandOnTheSameKey) {
  Task<void> wait = StartAndWait();
  source->values = {{"INTERSTITIAL_global", "{\"remote\":true}"}, {"text", "a<NEWLINE>b"}};
  source->done.SetResult();
  EXPECT_EQ(fetcher->GetConfigOf("interstitial_Global"), "{\"remote\":true}");
  EXPECT_EQ(fetcher->GetConfigOf("TEXT"), "a\r\nb");
  std::size_t count = 0;
  // Adds 1 for each match. The default and the fetched key differ in capitals, yet the table holds
  // one lower-case entry.
  for (const auto& [key, value] : fetcher->GetAllConfigPairs()) count += key == "interstitial_global";
  EXPECT_EQ(count, 1u);
}

TEST_F(ConfigFetcherTest, MultiKeysGatherEveryKeyWithThePrefixInTableOrder) {
  fetcher->SetDefault({{"level", "[{\"id\":1}]"}, {"stage", " [ {\"s\":1} ] "}, {"offer", "[{\"o\":\"local\"}]"}});
  fetcher->StartFetching();
  // Written with b before a, but the source lists them sorted, so offer_a arrives first and its
  // two elements precede the one from offer_b.
  source->values = {{"offer_b", "[{\"o\":\"b\"}]"},
                    {"offer_a", "[{\"o\":\"a1\"},{\"o\":\"a2\"}]"},
                    {"offer_empty", "   "},
                    {"offer_none", "[]"},
                    {"level_2", "[{\"id\":2}]"}};
  source->done.SetResult();
  // The local key comes first (it was in the table before the fetch), then the fetched
  // ones in the order they arrived; blanks and empty arrays add nothing.
  EXPECT_EQ(fetcher->GetMultiConfigOf("offer"), "[{\"o\":\"local\"},{\"o\":\"a1\"},{\"o\":\"a2\"},{\"o\":\"b\"}]");
  EXPECT_EQ(fetcher->GetMultiConfigOf("Level"), "[{\"id\":1},{\"id\":2}]");
  // Spaces around the array and just inside its brackets are dropped when the elements are joined.
  EXPECT_EQ(fetcher->GetMultiConfigOf("stage"), "[{\"s\":1}]");
  // No matching key gives an empty array here, where GetConfigOf would throw.
  EXPECT_EQ(fetcher->GetMultiConfigOf("nothing"), "[]");
}

TEST_F(ConfigFetcherTest, ReadingBeforeTheEndAndMissingKeysFailWithTheirMessages) {
  fetcher->StartFetching();
  try {
    fetcher->GetConfigOf("a");
    // Reached only if the call above did not throw.
    FAIL();
  } catch (const std::logic_error& error) {
    EXPECT_NE(std::string(error.what()).find("You should not call this method until the end of the fetching process"),
              std::string::npos);
  }
  source->values = {{"b", "1"}, {"a", "2"}};
  source->done.SetResult();
  try {
    fetcher->GetConfigOf("C");
    FAIL();
  } catch (const ConfigKeyNotFoundError& error) {
    // The key is reported in lower case although C was asked for, and without defaults the list
    // holds just the two fetched keys.
    EXPECT_STREQ(error.what(), "Config of c wasn't found. Available configs are: a, b");
  }
  // Once the process has ended, neither a new start nor new defaults are accepted.
  EXPECT_THROW(fetcher->StartFetching(), std::logic_error);
  EXPECT_THROW(fetcher->SetDefault({}), std::logic_error);
}

TEST_F(ConfigFetcherTest, AFailedFetchWithDefaultsStillCountsAsLoaded) {
  Task<void> wait = StartAndWait();
  // The fetch fails before the limit, which ends the wait at once; the defaults then make up the
  // whole table.
  source->done.SetException(std::make_exception_ptr(std::runtime_error("offline")));
  EXPECT_TRUE(wait.IsCompleted());
  EXPECT_TRUE(fetcher->IsLoaded());
  EXPECT_EQ(fetcher->GetConfigOf("interstitial_global"), "{\"local\":true}");
  EXPECT_TRUE(log.Contains("Setting Fetcher IsLoaded to False"));
  EXPECT_TRUE(log.Contains("Setting Fetcher IsLoaded to True"));
  EXPECT_TRUE(log.Contains("offline"));
  // Cleared so that the last check can only match a message of the second wait, which completes
  // without the clock moving.
  log.Clear();
  EXPECT_TRUE(fetcher->WaitFor(timers.Delay(5000)).IsCompleted());
  EXPECT_TRUE(log.Contains("Configs are already loaded, not waiting."));
}

}  // namespace
}  // namespace mg::test
