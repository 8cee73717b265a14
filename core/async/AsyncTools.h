#pragma once
// Waits for asynchronous code: for seconds of real time, for the next update, for a
// host operation, for a set of tasks; and moves to the main thread or a worker. Use
// inside Task coroutines: `co_await AsyncTools::GetAwaiter(1.5f);`.
//
// Seconds waits count real time on the game clock's timers (they ignore the time scale,
// unlike routine waits), so headless runs and tests pass them without sleeping.
#include <coroutine>
#include <cstdint>
#include <stop_token>
#include <string>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "core/async/AsyncOperationAwaiter.h"
#include "core/async/AsyncToolsHost.h"
#include "core/async/Awaiter.h"
#include "core/async/DelayAwaiter.h"
#include "core/async/NextFrameAwaiter.h"
#include "core/async/SynchronizationContextAwaiter.h"
#include "core/async/ThreadPoolContextAwaiter.h"
#include "platform/async/Task.h"
#include "platform/async/WhenAll.h"
#include "platform/external/HttpGet.h"

namespace mg {

class AsyncTools {
 public:
  /// The co_await-able form of an Awaiter.
  class Wait {
   public:
    explicit Wait(std::shared_ptr<Awaiter> awaiter) : awaiter_(std::move(awaiter)) {}
    bool await_ready() const { return awaiter_->IsCompleted(); }
    void await_suspend(std::coroutine_handle<> handle) {
      detail::Resumer resumer(handle);
      try {
        awaiter_->OnCompleted(resumer);
      } catch (...) {
        resumer.Release();  // the coroutine resumes with the exception; it must not be destroyed
        throw;
      }
    }
    void await_resume() const { awaiter_->GetResult(); }
    Awaiter& Get() const { return *awaiter_; }

   private:
    std::shared_ptr<Awaiter> awaiter_;
  };

  /// Binds the tools to the host's services; called once on the main thread at start (the
  /// application does, as it is made). A static class because the game calls it as one: this
  /// binding is its only state, and every wait goes through the host's timers and routines.
  static void Start(const AsyncToolsHost& host);
  /// Unbinds them (shutdown and tests).
  static void Stop();
  static bool Started();

  /// The main thread's id (a default id before Start()).
  static std::thread::id MainThreadId();
  /// The main thread's posting target.
  static MainThreadTarget MainThreadContext();

  /// Seconds of real time. At most 0 on a thread with a main queue: the next update; at most
  /// 0 elsewhere: at once; otherwise a DelayAwaiter.
  static Wait GetAwaiter(float seconds);
  static Wait GetAwaiter(int seconds) { return GetAwaiter(static_cast<float>(seconds)); }
  /// Every task of the set.
  static Task<void> GetAwaiter(const std::vector<Task<void>>& tasks) { return WhenAll(tasks); }
  /// Moves to `context`.
  static Wait GetAwaiter(MainThreadTarget context);
  /// A host operation, polled once per update.
  static Wait GetAwaiter(std::shared_ptr<const AsyncOperation> operation);
  /// Moves to the main thread (at once when already there).
  static Wait ToMainThread();
  /// Moves to a worker (at once when not on the main thread); code after it must not touch
  /// host objects.
  static Wait ToThreadPool();

  /// The whole resource at `address` (http or https only), fetched on a worker within the
  /// options' size cap, time-outs and deadline; the task resumes its awaiter on the main thread.
  /// A cancel before or during the request ends the task with TaskCanceledError; an address,
  /// network or HTTP error, a time-out or an answer over the cap fault it with that error.
  static Task<std::vector<std::uint8_t>> DownloadAsBytesAsync(std::string address, std::stop_token cancel = {},
                                                              HttpGetOptions options = {});
  /// As DownloadAsBytesAsync, the bytes taken as text.
  static Task<std::string> DownloadAsStringAsync(std::string address, std::stop_token cancel = {},
                                                 HttpGetOptions options = {});

  /// True on the main thread.
  static bool IsMainThread();
  /// Logs where the caller runs: "<text>: main thread, frame: <n>" or
  /// "<text>: background thread, id: <id>".
  static void WhereAmI(std::string_view text);

  /// The bound services (throw std::logic_error before Start()).
  static Timers& HostTimers();
  static ThreadPool& HostPool();
  static NextFrameHelper& HostNextFrame();
};

}  // namespace mg
