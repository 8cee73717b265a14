// Per-update cost of the main-thread machinery: resuming many routines, draining
// posted jobs, and awaiting tasks finished on the main thread.
#include <benchmark/benchmark.h>

#include "platform/async/MainThreadDispatcher.h"
#include "platform/async/RoutineRunner.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/Timers.h"
#include "platform/time/SteppedClock.h"

namespace {

// The coroutine keeps the reference, not a copy, so the counter has to stay alive for as long as
// the routine may be resumed.
mg::Routine Forever(int& counter) {
  for (;;) {
    co_await mg::NextUpdate{};
    ++counter;
  }
}

// An hour-long wait keeps the routine pending, so an update mostly pays for looking at it, not
// resuming it.
mg::Routine Sleeper() {
  for (;;) co_await mg::WaitSeconds{3600.0};
}

void BM_RoutinesResumedEveryUpdate(benchmark::State& state) {
  mg::SteppedClock clock;
  mg::RoutineRunner runner(clock);
  int counter = 0;
  for (int i = 0; i < state.range(0); ++i) runner.Start(mg::LifetimeWatch::Forever(), Forever(counter));
  for (auto _ : state) {
    clock.BeginFrame();
    runner.RunRoutines();
  }
  // Counting routines times updates makes the reported rate one per routine, comparable between
  // 100 and 10000 of them.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_RoutinesResumedEveryUpdate)->Arg(100)->Arg(10000);

void BM_RoutinesWaitingLong(benchmark::State& state) {
  mg::SteppedClock clock;
  mg::RoutineRunner runner(clock);
  for (int i = 0; i < state.range(0); ++i) runner.Start(mg::LifetimeWatch::Forever(), Sleeper());
  for (auto _ : state) {
    clock.BeginFrame();
    runner.RunRoutines();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutinesWaitingLong)->Arg(10000);

void BM_PostAndDrain(benchmark::State& state) {
  mg::MainThreadDispatcher dispatcher;
  int counter = 0;
  for (auto _ : state) {
    // One iteration is a batch of 1000 posts and one drain, so the items rate covers both halves
    // of a job's life.
    for (int i = 0; i < 1000; ++i) dispatcher.Post([&counter] { ++counter; });
    dispatcher.RunPosted();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_PostAndDrain);

mg::Task<int> AwaitOne(mg::Task<int> input) { co_return co_await input + 1; }

void BM_TaskAwaitResumedFromQueue(benchmark::State& state) {
  mg::MainThreadDispatcher dispatcher;
  for (auto _ : state) {
    mg::TaskCompletionSource<int> source;
    // The task is handed over before SetResult, so it is still unfinished when AwaitOne receives
    // it. RunPosted then sits between SetResult and Result so that a continuation waiting in the
    // queue runs before the value, 1 + 1 = 2, is read.
    mg::Task<int> result = AwaitOne(source.GetTask());
    source.SetResult(1);
    dispatcher.RunPosted();
    benchmark::DoNotOptimize(result.Result());
  }
}
BENCHMARK(BM_TaskAwaitResumedFromQueue);

void BM_TimersCheck(benchmark::State& state) {
  mg::SteppedClock clock;
  mg::Timers timers(clock);
  // Due in an hour with empty callbacks, so what is measured is the check over pending timers.
  for (int i = 0; i < state.range(0); ++i) timers.After(3600.0, mg::LifetimeWatch::Forever(), [] {});
  for (auto _ : state) {
    clock.BeginFrame();
    timers.Check();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TimersCheck)->Arg(1000);

}  // namespace
