/*
 * Checks that a remote config fetch ends promptly with a clear error when the server stalls, when
 * the worker pool shuts down during the request, and when the fetch is still waiting for a worker.
 * Each test runs a local stalling server, a pool with one thread and a source that fetches on that
 * pool. The fetch's task carries the outcome, and FailureOf turns its exception into text to
 * compare.
 */
#include "platform/services/RemoteConfigHttpSource.h"

#include <chrono>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TrickleHttpServer.h"
#include "platform/async/ThreadPool.h"

namespace mg {
namespace {

using testing::TrickleHttpServer;
using Stall = TrickleHttpServer::Stall;
using Clock = std::chrono::steady_clock;

struct StallCase {
  const char* name;
  Stall stall;
  const char* scheme;
};

// Each one used to hold the worker, and with it the quit, for as long as the server
// kept it up: the library's time-outs start again with every byte.
const StallCase kStalls[] = {
    {"a server that says nothing", Stall::Silent, "http"},
    {"a TLS handshake that never ends", Stall::Silent, "https"},
    {"headers a byte at a time", Stall::Headers, "http"},
    {"a body a byte at a time", Stall::Body, "http"},
};

// Well above any deadline used here, well below "minutes": a hang, not a speed, is checked.
constexpr auto kPrompt = std::chrono::seconds(3);

// Waits for the task, then rethrows its stored exception to read the message. The task must have
// failed, since std::rethrow_exception may not be given a null pointer.
std::string FailureOf(const Task<void>& task) {
  task.Wait();
  try {
    std::rethrow_exception(task.Exception());
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

TEST(RemoteConfigHttpSource, AStallingServerFailsTheFetchByItsDeadline) {
  for (const StallCase& stall : kStalls) {
    SCOPED_TRACE(stall.name);
    TrickleHttpServer server(stall.stall);
    // Locals are destroyed in reverse order, so the source goes before the pool it refers to, and
    // the server outlives both.
    ThreadPool workers(1);
    RemoteConfigHttpOptions options;
    options.url = server.Url(stall.scheme);
    options.deadlineMs = 400;
    RemoteConfigHttpSource source(options, workers);

    const auto start = Clock::now();
    Task<void> fetch = source.FetchAsync();
    fetch.Wait();
    const auto took = Clock::now() - start;
    ASSERT_TRUE(fetch.IsFaulted());
    EXPECT_THAT(FailureOf(fetch), ::testing::HasSubstr("did not arrive within 400 ms"));
    EXPECT_LT(took, kPrompt);
    EXPECT_TRUE(source.Keys().empty());
  }
}

TEST(RemoteConfigHttpSource, ShuttingTheWorkersDownAbandonsARequestUnderWay) {
  for (const StallCase& stall : kStalls) {
    SCOPED_TRACE(stall.name);
    TrickleHttpServer server(stall.stall);
    ThreadPool workers(1);
    RemoteConfigHttpOptions options;
    options.url = server.Url(stall.scheme);
    // The default deadline has to lie beyond the 3 seconds of kPrompt, or a time-out could pass
    // for a prompt shutdown.
    ASSERT_GT(options.deadlineMs, 5000);  // the shutdown, not the deadline, must end it
    RemoteConfigHttpSource source(options, workers);

    Task<void> fetch = source.FetchAsync();
    // Without this wait the shutdown could come before the request has reached the server, and the
    // case under test would not occur.
    server.WaitForClient();
    const auto start = Clock::now();
    workers.Shutdown();
    EXPECT_LT(Clock::now() - start, kPrompt);
    ASSERT_TRUE(fetch.IsFaulted());
    EXPECT_THAT(FailureOf(fetch), ::testing::HasSubstr("the game is quitting"));
  }
}

TEST(RemoteConfigHttpSource, AFetchStillQueuedAtShutdownDoesNotStart) {
  TrickleHttpServer server(Stall::Body);
  // With a single thread, the first fetch stalls on the body and keeps the second one in the
  // queue.
  ThreadPool workers(1);
  RemoteConfigHttpOptions options;
  options.url = server.Url();
  RemoteConfigHttpSource first(options, workers);
  RemoteConfigHttpSource second(options, workers);
  Task<void> running = first.FetchAsync();
  Task<void> queued = second.FetchAsync();
  server.WaitForClient();
  const auto start = Clock::now();
  workers.Shutdown();
  EXPECT_LT(Clock::now() - start, kPrompt);
  EXPECT_THAT(FailureOf(running), ::testing::HasSubstr("the game is quitting"));
  // The queued task must fail too rather than stay pending, or whoever waits on it would hang, as
  // FailureOf would here.
  EXPECT_THAT(FailureOf(queued), ::testing::HasSubstr("the game is quitting"));
}

}  // namespace
}  // namespace mg
