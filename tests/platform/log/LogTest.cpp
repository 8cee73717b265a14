/*
 * Checks that a capture collects log records from its construction on, whichever thread writes
 * them, and that an inner capture takes nothing away from an outer one.
 */
#include "platform/log/Log.h"

#include <thread>

#include <gtest/gtest.h>

namespace mg::test {
namespace {

TEST(LogCapture, SeesMessagesOfItsLifetimeFromAnyThread) {
  LogInfo("before");
  LogCapture capture;
  LogWarning("warned once");
  std::thread worker([] { LogError("from a worker"); });
  // Joining makes sure that the worker's record is written before the checks below read the
  // capture.
  worker.join();
  LogException(std::runtime_error("boom"));

  EXPECT_FALSE(capture.Contains("before"));
  EXPECT_EQ(capture.Count("warned once"), 1);
  EXPECT_TRUE(capture.Contains("from a worker"));
  EXPECT_EQ(capture.CountAt(LogLevel::Exception), 1);
  EXPECT_TRUE(capture.Contains("boom"));
}

TEST(LogCapture, NestedCapturesEachSeeTheirOwnLifetime) {
  LogCapture outer;
  LogInfo("one");
  {
    LogCapture inner;
    LogInfo("two");
    EXPECT_EQ(inner.Records().size(), 1u);
  }
  EXPECT_EQ(outer.Records().size(), 2u);
}

}  // namespace
}  // namespace mg::test
