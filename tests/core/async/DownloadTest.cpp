/*
 * Runs the AsyncTools downloads against a real HTTP server on the loopback address and checks the
 * bytes, the text, the failure reasons and the cancellation. The fixture starts AsyncTools with
 * its own dispatcher, pool, timers and clock before each test and stops it afterwards. A test
 * starts a task, then Settle pumps the clock and the dispatcher on the test thread until the task
 * ends. The server answers on other threads in real time, so the tests wait for completion instead
 * of counting frames.
 */
#include <httplib.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <thread>

#include "core/async/AsyncTools.h"
#include "core/async/NextFrameHelper.h"
#include "platform/time/TestClock.h"

namespace mg::test {
namespace {

/// A loopback server: "/file" answers `body`, "/held" answers once released, "/gone" is a 404.
class FileServer {
 public:
  FileServer() {
    server_.Get("/file", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content(body, "application/octet-stream");
    });
    server_.Get("/held", [this](const httplib::Request&, httplib::Response& response) {
      // Blocks the server's handler thread until the destructor releases it. The predicate also
      // covers a release that came before the wait began.
      std::unique_lock lock(mutex_);
      released_.wait(lock, [this] { return released; });
      response.set_content("late", "text/plain");
    });
    // The port is chosen here, before the listening thread starts, so Url is right as soon as the
    // constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~FileServer() {
    {
      // The release must come before stop and join: a handler still waiting in "/held" would keep
      // the listening call from returning, and join would hang.
      std::lock_guard lock(mutex_);
      released = true;
    }
    released_.notify_all();
    server_.stop();
    thread_.join();
  }
  std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  std::string body;

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool released = false;
};

class DownloadTest : public ::testing::Test {
 protected:
  void SetUp() override { AsyncTools::Start({dispatcher, pool, timers, nextFrame, clock}); }
  void TearDown() override {
    pool.Shutdown();
    AsyncTools::Stop();
  }
  /// Runs updates until the task ends; the network is real, so this waits real time (bounded).
  template <typename T>
  void Settle(Task<T>& task) {
    // The limit uses the steady clock, not the test clock that the loop itself advances, so a
    // stuck task fails after ten seconds instead of hanging.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < giveUp) {
      clock.Frame(1.0 / 60);
      dispatcher.RunPosted();
      std::this_thread::yield();
    }
    // A failed ASSERT returns from Settle alone; the calling test carries on.
    ASSERT_TRUE(task.IsCompleted());
  }
  template <typename T>
  static std::string ErrorOf(const Task<T>& task) {
    // The text can be read only by rethrowing. The task must hold an exception, because rethrowing
    // a null pointer is undefined.
    try {
      std::rethrow_exception(task.Exception());
    } catch (const std::exception& error) {
      return error.what();
    }
    return {};
  }

  // Declaration order matters: timers and routines take the clock, and nextFrame takes routines.
  // The server is last, so it is destroyed first.
  TestClock clock;
  MainThreadDispatcher dispatcher;
  ThreadPool pool{2};
  Timers timers{clock};
  RoutineRunner routines{clock};
  NextFrameHelper nextFrame{routines};
  FileServer server;
};

TEST_F(DownloadTest, TheWholeFileArrivesAsBytesAndAsText) {
  // The explicit length 3 keeps the zero byte; without it the string would end after "a". The body
  // is 5003 bytes.
  server.body = std::string("a\0b", 3) + std::string(5000, 'x');
  Task<std::vector<std::uint8_t>> bytes = AsyncTools::DownloadAsBytesAsync(server.Url("/file"));
  Settle(bytes);
  ASSERT_FALSE(bytes.IsFaulted()) << ErrorOf(bytes);
  EXPECT_EQ(bytes.Result().size(), server.body.size());
  EXPECT_EQ(bytes.Result()[1], 0);
  Task<std::string> text = AsyncTools::DownloadAsStringAsync(server.Url("/file"));
  Settle(text);
  EXPECT_EQ(text.Result(), server.body);
}

TEST_F(DownloadTest, EveryFailureFaultsTheTaskWithItsReason) {
  server.body = std::string(2048, 'x');
  HttpGetOptions capped;
  capped.maxBodyBytes = 1024;
  HttpGetOptions hurried;
  hurried.deadlineMs = 200;
  // The 2048-byte body is twice the 1024-byte cap, and "/held" gives no answer while the fixture
  // lives, so its 200 ms deadline has to end it.
  struct Case {
    std::string address;
    HttpGetOptions options;
    const char* reason;
  } cases[] = {
      {server.Url("/file"), capped, "the download answer is larger than allowed"},
      {server.Url("/held"), hurried, "download did not arrive within 200 ms"},
      {server.Url("/gone"), {}, "download answered HTTP 404"},
      {"ftp://127.0.0.1/file", {}, "the download URL must start with http:// or https://"},
      {"file:///etc/passwd", {}, "the download URL must start with http:// or https://"},
  };
  for (const Case& c : cases) {
    Task<std::string> task = AsyncTools::DownloadAsStringAsync(c.address, {}, c.options);
    Settle(task);
    EXPECT_TRUE(task.IsFaulted()) << c.address;
    EXPECT_EQ(ErrorOf(task), c.reason) << c.address;
  }
}

TEST_F(DownloadTest, ACancelBeforeOrDuringTheRequestCancelsTheTask) {
  std::stop_source early;
  early.request_stop();
  Task<std::string> never = AsyncTools::DownloadAsStringAsync(server.Url("/file"), early.get_token());
  Settle(never);
  EXPECT_EQ(ErrorOf(never), TaskCanceledError().what());

  std::stop_source late;
  Task<std::vector<std::uint8_t>> held = AsyncTools::DownloadAsBytesAsync(server.Url("/held"), late.get_token());
  // There is no wait for the request to reach the server, so the cancel may land at different
  // stages; the result must be the same. "/held" cannot deliver a value first.
  for (int i = 0; i < 5; ++i) dispatcher.RunPosted();
  late.request_stop();
  Settle(held);
  EXPECT_EQ(ErrorOf(held), TaskCanceledError().what());
}

}  // namespace
}  // namespace mg::test
