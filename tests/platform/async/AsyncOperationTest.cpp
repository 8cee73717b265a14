/*
 * Runs one operation from start to finish and records which waiters are called. Finishing settles
 * the result for good, sets progress to 1 even on an error, and calls the waiters in the order
 * they were added. A waiter added afterwards is called at once.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/AsyncOperation.h"
#include "platform/log/Log.h"

namespace mg::test {
namespace {

TEST(AsyncOperationTest, EndsOnceAndCallsBackTheLiveWaiters) {
  LogCapture log;
  SetLogToStderr(false);
  AsyncOperation operation;
  std::vector<std::string> calls;
  auto gone = std::make_unique<Lifetime>();
  operation.OnCompleted([&] { calls.push_back("first"); });
  operation.OnCompleted([&] { calls.push_back("gone"); }, gone->Watch());
  // Its exception must be logged and must not keep the last waiter from its call.
  operation.OnCompleted([] { throw std::runtime_error("waiter broke"); });
  operation.OnCompleted([&] { calls.push_back("last"); });
  // Ends the watched lifetime before the finish, so its waiter must be skipped.
  gone.reset();

  operation.SetProgress(0.5f);
  EXPECT_EQ(operation.Progress(), 0.5f);
  EXPECT_FALSE(operation.IsDone());

  operation.Finish("the builder threw");
  operation.Finish();  // a second end changes nothing and calls nobody again
  operation.SetProgress(0.25f);
  SetLogToStderr(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
  EXPECT_EQ(log.Count("waiter broke"), 1);
  EXPECT_TRUE(operation.IsDone());
  EXPECT_TRUE(operation.Failed());
  EXPECT_EQ(operation.Error(), "the builder threw");
  EXPECT_EQ(operation.Progress(), 1.0f);

  operation.OnCompleted([&] { calls.push_back("late"); });  // already done: at once
  EXPECT_EQ(calls.back(), "late");
}

}  // namespace
}  // namespace mg::test
