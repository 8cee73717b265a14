/*
 * Runs remote configuration end to end: a real HTTP fetch from a loopback server, local files as
 * defaults, and the filling of a typed object. Values travel from the files into the local
 * fetcher, from there into the remote fetcher as defaults, are overlaid by the server's answer,
 * and end up in the fields of TestConfig. The fetch runs on a worker and its end is posted to the
 * test's thread, so the fixture has to pump the dispatcher. Two fallbacks are covered: a failed or
 * late fetch leaves all defaults in place, and a single unreadable value is replaced by its local
 * one.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <chrono>
#include <thread>

#include "core/config/Configurable.h"
#include "core/config/FetcherOrigin.h"
#include "core/config/IConfigFetcher.h"
#include "core/config/IConfigTypeFiller.h"
#include "platform/async/MainThreadDispatcher.h"
#include "platform/async/ThreadPool.h"
#include "platform/async/Timers.h"
#include "platform/log/Log.h"
#include "platform/reflect/Field.h"
#include "platform/reflect/JsonCodec.h"
#include "platform/scene/Resources.h"
#include "platform/time/TestClock.h"
#include "services/config/ConfigFetcher.h"
#include "services/config/RemoteConfiguration.h"

namespace mg::test {
namespace {

struct Offer {
  std::string o;
  bool operator==(const Offer&) const = default;
  static auto Describe() { return Fields(Field("o", &Offer::o)); }
};

// The initial values differ from those of the files and the server, so an assertion tells where a
// value came from: Level is 7 from the constructor, 3 from the file and 12 from the server.
struct TestConfig : IPostProcessable {
  int Level = 7;
  std::vector<int> Missing{1};
  std::string Name = "constructor";
  std::vector<Offer> Offers;
  int postProcessed = 0;
  // The key can be given, as in level_cap, or left out, in which case the field's own name serves.
  // MultiConfig gathers the keys that start with offer into one array. The last field has no key,
  // so filling leaves it alone and it counts PostProcess calls only.
  static auto Describe() {
    return Fields(Field("Level", &TestConfig::Level).ConfigKey("level_cap"),
                  Field("Missing", &TestConfig::Missing).ConfigKey("missing_key"),
                  Field("Name", &TestConfig::Name).ConfigKey(),
                  Field("Offers", &TestConfig::Offers).ConfigKey("offer").MultiConfig(),
                  Field("NotConfigured", &TestConfig::postProcessed));
  }
  void PostProcess() override { ++postProcessed; }
};

/// A loopback HTTP server whose answer each test sets; a held answer waits for Release().
class LoopbackServer {
 public:
  // The handler runs on a server thread and reads status, body and hold there, so tests set them
  // before the fetch starts. While hold is set it sleeps on the condition until Release or the
  // destructor wakes it.
  LoopbackServer() {
    server_.Get("/config", [this](const httplib::Request&, httplib::Response& response) {
      std::unique_lock lock(mutex_);
      released_.wait(lock, [this] { return !hold || stopping_; });
      response.status = status;
      response.set_content(body, "application/json");
    });
    // Binding here, before the thread starts, makes the port known as soon as the constructor
    // returns, so Url() can be used at once.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Connections made before the accept loop runs wait in the socket's backlog.
  }
  // A handler that is still waiting has to be let go before the server stops, or the join would
  // wait for it without end.
  ~LoopbackServer() {
    Release();
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    released_.notify_all();
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config"; }
  void Release() {
    {
      // The flag changes under the mutex so that a handler between testing the condition and
      // falling asleep cannot miss the wake-up.
      std::lock_guard lock(mutex_);
      hold = false;
    }
    released_.notify_all();
  }

  int status = 200;
  std::string body = "{}";
  bool hold = false;

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
};

class RemoteConfigurationTest : public ::testing::Test {
 protected:
  // Process id and test name make the folder unique, so tests running side by side do not share
  // files. The file contents are JSON, which is why the name carries its own quotes. There is no
  // file for missing_key.
  RemoteConfigurationTest() : timers(clock) {
    folder = std::filesystem::temp_directory_path() / ("mg-config-" + std::to_string(::getpid()) + "-" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder / "Configs");
    Write("level_cap", "3");
    Write("Name", "\"local name\"");
    Write("offer", "[{\"o\":\"local\"}]");
    resources = std::make_shared<Resources>(folder);
  }
  ~RemoteConfigurationTest() override {
    // Stops the worker while the server and the injected objects still exist, as members are
    // destroyed only after this body.
    workers.Shutdown();
    std::filesystem::remove_all(folder);
  }
  void Write(const std::string& key, const std::string& text) { std::ofstream(folder / "Configs" / (key + ".json")) << text; }

  /// Binds the configuration against the server, runs the two start-up steps, and fills
  /// a TestConfig once the wait is over (`settle` runs between the start and the fill).
  TestConfig Run(const std::function<void(IConfigFetcher&)>& settle) {
    RemoteConfigurationOptions options;
    options.url = server.Url();
    options.workers = &workers;
    options.resources = resources;
    BindRemoteConfiguration(Injection(), options);
    auto local = Injection().Get<IConfigFetcher>(FetcherOrigin::Local);
    auto remote = Injection().Get<IConfigFetcher>(FetcherOrigin::Remote);
    local->StartFetching();
    local->Wait();
    // Has to come before the remote start. These pairs are what a failed or late fetch falls back
    // on, and what a gathered offer begins with.
    remote->SetDefault(local->GetAllConfigPairs());
    remote->StartFetching();
    Task<void> wait = remote->WaitFor(timers.Delay(5000));
    settle(*remote);
    // The fetch ends on a worker, which then posts the wait's end to this thread: keep
    // pumping the main-thread queue until it lands (bounded, in case it never does).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The limit uses real time because the test clock stands still here: Frame(0) adds nothing, so
    // this loop cannot itself bring on the 5000 ms timeout.
    while (!wait.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
      clock.Frame(0);
      dispatcher.RunPosted();
      timers.Check();
      std::this_thread::yield();
    }
    EXPECT_TRUE(wait.IsCompleted());
    auto config = std::make_shared<TestConfig>();
    Injection().Get<IConfigTypeFiller>()->Fill(Configurable::Of(config));
    return *config;
  }

  std::filesystem::path folder;
  std::shared_ptr<Resources> resources;
  MainThreadDispatcher dispatcher;
  TestClock clock;
  Timers timers;
  ThreadPool workers{1};
  // Held by pointer so that a test can swap in a fresh injector and bind everything anew.
  std::unique_ptr<Injector> injectorHolder = std::make_unique<Injector>();
  Injector& Injection() { return *injectorHolder; }
  LoopbackServer server;
  LogCapture log;
};

TEST_F(RemoteConfigurationTest, AFastAnswerFillsFromTheServiceAndTheRestFromTheDefaults) {
  // The values are JSON texts inside JSON: "12" reads as the number 12, and the name needs a
  // second, escaped pair of quotes. NAME still reaches the field Name, since keys ignore capitals.
  server.body = R"({"level_cap": "12", "NAME": "\"remote\"", "offer_x": "[{\"o\":\"x\"}]"})";
  TestConfig config = Run([](IConfigFetcher& remote) { remote.Wait(); });
  EXPECT_EQ(config.Level, 12);
  EXPECT_EQ(config.Name, "remote");
  // The local offer was a default in the table before offer_x arrived, so both are gathered, the
  // local one first.
  ASSERT_EQ(config.Offers.size(), 2u);
  EXPECT_EQ(config.Offers[0].o, "local");
  EXPECT_EQ(config.Offers[1].o, "x");
  // A key in neither table: two errors and one exception, and the constructor value stays.
  EXPECT_EQ(config.Missing, std::vector<int>{1});
  EXPECT_EQ(log.Count("Exception while applying primary config values for key missing_key, mc: False"), 1);
  EXPECT_EQ(log.Count("Exception while applying secondary (!!!) config values for key missing_key"), 1);
  EXPECT_EQ(log.Count("No such key in ConfigFetcher: missing_key. The property will be unassigned."), 1);
  EXPECT_EQ(config.postProcessed, 1);
}

TEST_F(RemoteConfigurationTest, ASlowAnswerPastTheWaitLeavesTheLocalDefaults) {
  server.hold = true;
  server.body = R"({"level_cap": "12"})";
  // Moves the clock 1 ms past the limit while the server still holds its answer, so the wait ends
  // by timeout.
  TestConfig config = Run([&](IConfigFetcher&) {
    clock.Frame(5.001);
    timers.Check();
  });
  EXPECT_EQ(log.Count("Configs fetching timeout reached."), 1);
  EXPECT_EQ(config.Level, 3);
  EXPECT_EQ(config.Name, "local name");
  server.Release();
  Injection().Get<IConfigFetcher>(FetcherOrigin::Remote)->Wait();
  EXPECT_EQ(Injection().Get<IConfigProvider>()->GetConfigOf("level_cap"), "3");  // the late values never land
}

TEST_F(RemoteConfigurationTest, AFailedOrMalformedAnswerFallsBackToTheDefaults) {
  struct Case {
    int status;
    std::string body;
  };
  // A value nested past the reader's limit would otherwise be written back to text on the worker,
  // one call per level.
  const std::string deep = R"({"level_cap": )" + std::string(70000, '[') + std::string(70000, ']') + "}";
  // In turn: an error status with a readable body, a body that is no JSON, JSON whose root is an
  // array, and a value nested 70000 deep. The whole answer is dropped in these cases, not one key
  // of it.
  for (const Case& answer : {Case{500, R"({"level_cap": "12"})"}, Case{200, "<html>not json</html>"},
                             Case{200, R"(["level_cap", "12"])"}, Case{200, deep}}) {
    SCOPED_TRACE(answer.body);
    injectorHolder = std::make_unique<Injector>();  // a new run for every case
    server.status = answer.status;
    server.body = answer.body;
    TestConfig config = Run([](IConfigFetcher& remote) { remote.Wait(); });
    EXPECT_EQ(config.Level, 3);
    EXPECT_EQ(config.Name, "local name");
  }
  // The log spans the loop, so this is one failure for each of the four answers, and only the last
  // of them is about depth.
  EXPECT_EQ(log.Count("Configuration fetch failed"), 4);
  EXPECT_EQ(log.Count("nested deeper"), 1);
}

TEST_F(RemoteConfigurationTest, ARemoteValueThatDoesNotReadUsesTheLocalValue) {
  // A text value nested too deeply is refused when read, here even after the gathering of a
  // multi-key value has taken its outer brackets off.
  const std::string deep = std::string(70000, '[') + std::string(70000, ']');
  // The fetch succeeds, and each value fails on its own: a text for the integer Level, a number
  // for the text Name, and the deep array for the offers.
  server.body = R"({"level_cap": "\"twelve\"", "name": "42", "offer_deep": ")" + deep + R"("})";
  TestConfig config = Run([](IConfigFetcher& remote) { remote.Wait(); });
  EXPECT_EQ(config.Level, 3);
  EXPECT_EQ(config.Name, "local name");
  // The unreadable part spoils the whole gathered value, so the list is read again from the local
  // table, which has a single offer.
  ASSERT_EQ(config.Offers.size(), 1u);
  EXPECT_EQ(config.Offers[0].o, "local");
  EXPECT_EQ(log.Count("Exception while applying primary config values for key level_cap, mc: False"), 1);
  EXPECT_EQ(log.Count("Exception while applying primary config values for key offer, mc: True"), 1);
  EXPECT_EQ(log.Count("Exception while applying secondary"), 1);  // only the missing key
}

TEST_F(RemoteConfigurationTest, NoUrlFailsAtOnceAndTheDefaultsServe) {
  RemoteConfigurationOptions options;
  options.workers = &workers;
  options.resources = resources;
  BindRemoteConfiguration(Injection(), options);
  auto local = Injection().Get<IConfigFetcher>(FetcherOrigin::Local);
  auto remote = Injection().Get<IConfigFetcher>(FetcherOrigin::Remote);
  local->StartFetching();
  remote->SetDefault(local->GetAllConfigPairs());
  remote->StartFetching();
  // Without a URL the remote fetcher has already ended when StartFetching returns, so no worker,
  // pumping or clock step is needed.
  EXPECT_TRUE(remote->IsLoaded());
  EXPECT_TRUE(remote->WaitFor(timers.Delay(5000)).IsCompleted());
  auto config = std::make_shared<TestConfig>();
  Injection().Get<IConfigTypeFiller>()->Fill(Configurable::Of(config));
  EXPECT_EQ(config->Level, 3);
}

}  // namespace
}  // namespace mg::test
