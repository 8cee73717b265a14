/*
 * Drives the scheduler with a test clock: actions are queued, Frame moves time on and runs an
 * update, and the order of the strings in the ran list shows what was called. Due actions run
 * inside an update, newest first, whatever their due times. The tests also change the queue from
 * inside a running action, by scheduling, canceling, throwing and reloading.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/kits/scheduler/Scheduler.h"
#include "tests/core/kits/KitsFixture.h"

namespace mg::test {
namespace {

using namespace std::chrono_literals;

class SchedulerTest : public KitsTest {
 protected:
  // The scheduler is resolved through the injector, so it shares the fixture's clock, log and
  // reload signal.
  SchedulerTest() {
    injector.Bind<IScheduler>().ToSingle<Scheduler>();
    scheduler = injector.Get<IScheduler>();
  }
  std::shared_ptr<IScheduler> scheduler;
  std::vector<std::string> ran;
};

TEST_F(SchedulerTest, DueActionsRunOnceAtAnUpdateNewestFirstAndCanceledOnesNever) {
  scheduler->ScheduleIn(1s, [&] { ran.push_back("first"); });
  scheduler->ScheduleIn(1s, [&] { ran.push_back("second"); });
  scheduler->ScheduleIn(2s, [&] { ran.push_back("later"); });
  auto canceled = scheduler->ScheduleIn(10s, [&] { ran.push_back("canceled"); });
  scheduler->ScheduleIn(1s, [&] { ran.push_back("third"); });
  scheduler->ScheduleTo(clock.UtcNow() - 1h, [&] { ran.push_back("past"); });

  Frame(0.5);
  EXPECT_EQ(ran, (std::vector<std::string>{"past"}));  // a past time is due at the first check
  ran.clear();
  Frame(0.5);
  EXPECT_EQ(ran, (std::vector<std::string>{"third", "second", "first"}));
  // The clock now stands 5 s after the start: the 2 s action runs here, while the 10 s one is
  // still pending when it is canceled.
  Frame(4.0);
  canceled->Cancel();
  Frame(10.0);
  Frame(1.0);
  EXPECT_EQ(ran, (std::vector<std::string>{"third", "second", "first", "later"}));
  // Count belongs to the concrete class, hence the cast. Zero means that the canceled entry has
  // left the queue as well as those that ran.
  EXPECT_EQ(dynamic_cast<Scheduler&>(*scheduler).Count(), 0u);
}

TEST_F(SchedulerTest, WhatFellDueDuringASuspendRunsAtTheFirstUpdateBack) {
  scheduler->ScheduleIn(30s, [&] { ran.push_back("half a minute"); });
  scheduler->ScheduleIn(2h, [&] { ran.push_back("two hours"); });
  scheduler->ScheduleIn(3h, [&] { ran.push_back("three hours"); });
  Frame();
  // The app sleeps: no update runs while the wall clock moves on 2.5 hours.
  clock.SetUtcNow(clock.UtcNow() + 150min);
  EXPECT_TRUE(ran.empty());
  Frame();
  // Being newest first, the two-hour action runs before the one that fell due long before it. The
  // three-hour one is still half an hour away.
  EXPECT_EQ(ran, (std::vector<std::string>{"two hours", "half a minute"}));
  Frame();
  EXPECT_EQ(ran.size(), 2u);
}

TEST_F(SchedulerTest, AnEntryReportsItsTimesOnTheClock) {
  auto entry = scheduler->ScheduleIn(14s, [] {});
  clock.Advance(4.0);
  EXPECT_EQ(entry->TimePassed(), 4s);
  EXPECT_EQ(entry->TimeLeft(), 10s);
  EXPECT_EQ(entry->TotalDuration(), 14s);
  EXPECT_FALSE(entry->IsReady());
  // Moving the start back 2 s lengthens the total from 14 s to 16 s and the time passed from 4 s
  // to 6 s; the due time stays, so 10 s are still left.
  entry->SetStartTimeOffset(-2s);
  EXPECT_EQ(entry->TotalDuration(), 16s);
  EXPECT_EQ(entry->TimePassed(), 6s);
  EXPECT_EQ(entry->TimeLeft(), 10s);
  // 15 s have gone by for an entry due at 14 s, so the time left goes below zero instead of
  // stopping there. No update is run: the entry works its times out from the clock.
  clock.Advance(11.0);
  EXPECT_TRUE(entry->IsReady());
  EXPECT_EQ(entry->TimeLeft(), -1s);
}

TEST_F(SchedulerTest, ActionsThatScheduleCancelOrThrowLeaveTheWalkSound) {
  // Declared ahead of the lambdas because the newest one captures it by reference and cancels
  // through it. That one runs first, so the older action is gone before its turn in the same
  // update.
  std::shared_ptr<ScheduledAction> older;
  older = scheduler->ScheduleIn(1s, [&] { ran.push_back("older, canceled by the newer"); });
  scheduler->ScheduleIn(1s, [&] { throw std::runtime_error("broken action"); });
  scheduler->ScheduleIn(1s, [&] {
    ran.push_back("newer");
    older->Cancel();
    // A delay of zero is due at once, yet the entry waits for a later update and does not join the
    // walk that is running.
    scheduler->ScheduleIn(0s, [&] { ran.push_back("scheduled from an action"); });
  });
  Frame(1.0);
  EXPECT_EQ(ran, (std::vector<std::string>{"newer"}));
  EXPECT_EQ(log.Count("broken action"), 1);
  Frame();
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"newer", "scheduled from an action"}));
  EXPECT_EQ(log.Count("broken action"), 1);  // a failed action is dropped, not retried every update
}

TEST_F(SchedulerTest, AReloadDropsEveryPendingActionAlsoFromInsideOne) {
  auto& reloading = *injector.Get<GameIsReloading>();
  scheduler->ScheduleIn(1s, [&] { ran.push_back("dropped by the reload"); });
  // Scheduled after the first action, so it runs before it: the dispatch clears the queue while
  // the walk still has a due entry ahead.
  scheduler->ScheduleIn(1s, [&] {
    ran.push_back("reloads");
    reloading.Dispatch();
  });
  scheduler->ScheduleIn(5s, [&] { ran.push_back("never"); });
  Frame(1.0);
  Frame(10.0);
  EXPECT_EQ(ran, (std::vector<std::string>{"reloads"}));
  scheduler->ScheduleIn(1s, [&] { ran.push_back("after the reload"); });
  Frame(1.0);
  EXPECT_EQ(ran.back(), "after the reload");
}

}  // namespace
}  // namespace mg::test
