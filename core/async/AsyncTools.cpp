#include "core/async/AsyncTools.h"

#include <chrono>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "core/async/AsyncOperationAwaiter.h"
#include "core/async/AsyncToolsHost.h"
#include "core/async/Awaiter.h"
#include "core/async/DelayAwaiter.h"
#include "core/async/NextFrameAwaiter.h"
#include "core/async/SynchronizationContextAwaiter.h"
#include "core/async/ThreadPoolContextAwaiter.h"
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
  std::shared_ptr<Awaiter> mainThreadAwaiter;
  std::shared_ptr<Awaiter> threadPoolAwaiter;
  std::shared_ptr<Awaiter> nextFrameAwaiter;
};

// Written on the main thread by Start() before any worker uses it.
Bound g_bound;

const Bound& Require() {
  if (!g_bound.dispatcher) throw std::logic_error("AsyncTools has not been started");
  return g_bound;
}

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

Task<std::string> AsyncTools::DownloadAsStringAsync(std::string address, std::stop_token cancel,
                                                  HttpGetOptions options) {
  ThreadPool& pool = HostPool();
  // The deadline counts from the call: time queued behind other work is part of it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(options.deadlineMs);
  return pool.Run([address = std::move(address), cancel, options = std::move(options), deadline,
                   quitting = pool.StopToken()] {
    if (cancel.stop_requested()) throw TaskCanceledError();
    std::stop_source stop;
    std::stop_callback onCancel(cancel, [&stop] { stop.request_stop(); });
    std::stop_callback onQuit(quitting, [&stop] { stop.request_stop(); });
    try {
      return HttpGet(address, options, deadline, stop.get_token());
    } catch (const std::runtime_error&) {
      if (cancel.stop_requested()) throw TaskCanceledError();
      throw;
    }
  });
}

Task<std::vector<std::uint8_t>> AsyncTools::DownloadAsBytesAsync(std::string address, std::stop_token cancel,
                                                                 HttpGetOptions options) {
  std::string text = co_await DownloadAsStringAsync(std::move(address), std::move(cancel), std::move(options));
  co_return std::vector<std::uint8_t>(text.begin(), text.end());
}

}  // namespace mg
