#include "core/async/AsyncTools.h"

#include <optional>
#include <sstream>
#include <stdexcept>

#include "platform/log/Log.h"

namespace mg {
namespace {

struct Bound {
  MainThreadDispatcher* dispatcher = nullptr;
  ThreadPool* pool = nullptr;
  Timers* timers = nullptr;
  NextFrameHelper* nextFrame = nullptr;
  const IClock* clock = nullptr;
  MainThreadTarget mainContext;
  std::thread::id mainThread;
  std::shared_ptr<AsyncTools::Awaiter> mainThreadAwaiter;
  std::shared_ptr<AsyncTools::Awaiter> threadPoolAwaiter;
  std::shared_ptr<AsyncTools::Awaiter> nextFrameAwaiter;
};

// Written on the main thread by Start() before any worker uses it.
Bound g_bound;

const Bound& Require() {
  if (!g_bound.dispatcher) throw std::logic_error("AsyncTools has not been started");
  return g_bound;
}

// Re-queues itself each update until the operation is done.
struct OperationCheck {
  std::shared_ptr<const AsyncOperation> operation;
  std::function<void()> continuation;
  NextFrameHelper* helper;
  void operator()() {
    if (operation->IsDone()) {
      continuation();
    } else {
      helper->Enqueue(*this);
    }
  }
};

}  // namespace

void AsyncTools::Start(const AsyncToolsHost& host) {
  g_bound = Bound{};
  g_bound.dispatcher = &host.dispatcher;
  g_bound.pool = &host.pool;
  g_bound.timers = &host.timers;
  g_bound.nextFrame = &host.nextFrame;
  g_bound.clock = &host.clock;
  g_bound.mainContext = host.dispatcher.Target();
  g_bound.mainThread = host.dispatcher.MainThreadId();
  g_bound.mainThreadAwaiter = std::make_shared<SynchronizationContextAwaiter>(g_bound.mainContext);
  g_bound.threadPoolAwaiter = std::make_shared<ThreadPoolContextAwaiter>();
  g_bound.nextFrameAwaiter = std::make_shared<NextFrameAwaiter>();
}

void AsyncTools::Stop() { g_bound = Bound{}; }

bool AsyncTools::Started() { return g_bound.dispatcher != nullptr; }

std::thread::id AsyncTools::MainThreadId() { return g_bound.mainThread; }

MainThreadTarget AsyncTools::MainThreadContext() { return g_bound.mainContext; }

bool AsyncTools::IsMainThread() {
  return Started() && std::this_thread::get_id() == g_bound.mainThread;
}

Timers& AsyncTools::HostTimers() { return *Require().timers; }
ThreadPool& AsyncTools::HostPool() { return *Require().pool; }
NextFrameHelper& AsyncTools::HostNextFrame() { return *Require().nextFrame; }

AsyncTools::Wait AsyncTools::GetAwaiter(float seconds) {
  const Bound& bound = Require();
  MainThreadTarget context = MainThreadTarget::Current();
  if (seconds <= 0.0f && context) return Wait(bound.nextFrameAwaiter);
  return Wait(std::make_shared<DelayAwaiter>(std::move(context), seconds));
}

AsyncTools::Wait AsyncTools::GetAwaiter(MainThreadTarget context) {
  return Wait(std::make_shared<SynchronizationContextAwaiter>(std::move(context)));
}

AsyncTools::Wait AsyncTools::GetAwaiter(std::shared_ptr<const AsyncOperation> operation) {
  if (!operation) throw std::invalid_argument("no operation to wait for");
  return Wait(std::make_shared<AsyncOperationAwaiter>(std::move(operation)));
}

AsyncTools::Wait AsyncTools::ToMainThread() { return Wait(Require().mainThreadAwaiter); }

AsyncTools::Wait AsyncTools::ToThreadPool() { return Wait(Require().threadPoolAwaiter); }

void AsyncTools::WhereAmI(std::string_view text) {
  if (IsMainThread()) {
    LogInfoF("{}: main thread, frame: {}", text, g_bound.clock->FrameCount());
    return;
  }
  std::ostringstream id;
  id << std::this_thread::get_id();
  LogInfoF("{}: background thread, id: {}", text, id.str());
}

void AsyncTools::DelayAwaiter::OnCompleted(std::function<void()> continuation) {
  const Bound& bound = Require();
  ThreadPool* pool = bound.pool;
  bound.timers->After(
      Milliseconds() / 1000.0, LifetimeWatch::Forever(),
      [context = context_, pool, continuation = std::move(continuation)]() mutable {
        // Timers fire on the main thread; hand the continuation to where it belongs.
        if (context) {
          context.Post(std::move(continuation));
        } else {
          pool->Post(std::move(continuation));
        }
      });
}

bool AsyncTools::SynchronizationContextAwaiter::IsCompleted() const {
  return !context_ || context_ == MainThreadTarget::Current();
}

void AsyncTools::SynchronizationContextAwaiter::OnCompleted(std::function<void()> continuation) {
  context_.Post(std::move(continuation));
}

bool AsyncTools::ThreadPoolContextAwaiter::IsCompleted() const { return !IsMainThread(); }

void AsyncTools::ThreadPoolContextAwaiter::OnCompleted(std::function<void()> continuation) {
  Require().pool->Post(std::move(continuation));
}

void AsyncTools::NextFrameAwaiter::OnCompleted(std::function<void()> continuation) {
  Require().nextFrame->Enqueue(std::move(continuation));
}

void AsyncTools::AsyncOperationAwaiter::OnCompleted(std::function<void()> continuation) {
  NextFrameHelper* helper = Require().nextFrame;
  helper->Enqueue(OperationCheck{operation_, std::move(continuation), helper});
}

}  // namespace mg
