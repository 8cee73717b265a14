/*
 * Receives bytes through a real local socket pair, so that results and errors come from the
 * operating system. The test writes to one end and ReceiveAsync reads from the other into a given
 * part of a buffer. The async services must be started before the first receive, and every failure
 * is expected from the task's Result.
 */
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "core/async/AsyncTools.h"
#include "core/async/NextFrameHelper.h"
#include "core/helpers/SocketExtensions.h"
#include "platform/time/TestClock.h"

namespace mg::test {
namespace {

class ReceiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AsyncTools::Start({dispatcher, pool, timers, nextFrame, clock});
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
  }
  void TearDown() override {
    if (ends[0] >= 0) ::close(ends[0]);
    if (ends[1] >= 0) ::close(ends[1]);
    // The pool is shut down while AsyncTools is still started, so work that is finishing can still
    // use it.
    pool.Shutdown();
    AsyncTools::Stop();
  }

  TestClock clock;
  MainThreadDispatcher dispatcher;
  ThreadPool pool{1};
  Timers timers{clock};
  RoutineRunner routines{clock};
  NextFrameHelper nextFrame{routines};
  int ends[2] = {-1, -1};
};

TEST_F(ReceiveTest, BytesLandAtTheOffsetAndAClosedPeerGivesZero) {
  std::array<std::byte, 16> buffer{};
  ASSERT_EQ(::write(ends[1], "hello", 5), 5);
  Task<int> first = SocketExtensions::ReceiveAsync(ends[0], buffer, 4, 8);
  EXPECT_EQ(first.Result(), 5);
  EXPECT_EQ(std::memcmp(buffer.data() + 4, "hello", 5), 0);
  // The byte just before the offset must stay untouched.
  EXPECT_EQ(buffer[3], std::byte{0});

  ::close(ends[1]);
  // Marks the end as closed, or TearDown would close a descriptor number that may already belong
  // to something else.
  ends[1] = -1;
  EXPECT_EQ(SocketExtensions::ReceiveAsync(ends[0], buffer, 0, 16).Result(), 0);
}

TEST_F(ReceiveTest, ABadRangeOrSocketFaultsTheTask) {
  std::array<std::byte, 8> buffer{};
  // 6 + 4 = 10 exceeds the 8 bytes, and offset 9 is outside even with nothing to read.
  for (auto [offset, size] : {std::pair{6, 4}, std::pair{-1, 2}, std::pair{0, -1}, std::pair{9, 0}}) {
    Task<int> task = SocketExtensions::ReceiveAsync(ends[0], buffer, offset, size);
    EXPECT_THROW(task.Result(), std::out_of_range) << offset << "," << size;
  }
  Task<int> closed = SocketExtensions::ReceiveAsync(-1, buffer, 0, 8);
  try {
    closed.Result();
    ADD_FAILURE() << "a receive on no socket succeeded";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code().value(), EBADF);
  }
}

}  // namespace
}  // namespace mg::test
