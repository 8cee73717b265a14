#pragma once
// Waits for asynchronous code: for seconds of real time, for the next update, for a
// host operation, for a set of tasks; and moves to the main thread or a worker. Use
// inside Task coroutines: `co_await AsyncTools::GetAwaiter(1.5f);`.
//
// Seconds waits count real time on the game clock's timers (they ignore the time scale,
// unlike routine waits), so headless runs and tests pass them without sleeping.
#include <coroutine>
#include <functional>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "core/async/NextFrameHelper.h"
#include "platform/async/AsyncOperation.h"
#include "platform/async/MainThreadDispatcher.h"
#include "platform/async/Task.h"
#include "platform/async/ThreadPool.h"
#include "platform/async/Timers.h"
#include "platform/time/IClock.h"

namespace mg {

/// The services AsyncTools works through; all must outlive AsyncTools::Stop().
struct AsyncToolsHost {
  MainThreadDispatcher& dispatcher;
  ThreadPool& pool;
  Timers& timers;
  NextFrameHelper& nextFrame;
  const IClock& clock;
};

class AsyncTools {
 public:
  /// Something asynchronous code can wait for.
  class Awaiter {
   public:
    virtual ~Awaiter() = default;
    /// The wait is already over: the caller goes on at once.
    virtual bool IsCompleted() const = 0;
    /// Arranges for `continuation` to run when the wait is over.
    virtual void OnCompleted(std::function<void()> continuation) = 0;
    void GetResult() const {}
  };

  /// A real-time wait of `seconds` (whole milliseconds, cut toward zero), resumed through
  /// the waiting thread's main queue, or on a worker when it has none.
  class DelayAwaiter : public Awaiter {
   public:
    DelayAwaiter(MainThreadTarget context, float seconds) : context_(std::move(context)), seconds_(seconds) {}
    bool IsCompleted() const override { return seconds_ <= 0.0f; }
    void OnCompleted(std::function<void()> continuation) override;
    int Milliseconds() const { return static_cast<int>(seconds_ * 1000.0f); }
    const MainThreadTarget& Context() const { return context_; }

   private:
    MainThreadTarget context_;
    float seconds_;
  };

  /// Continues on `context` (at once when already there, or when there is none).
  class SynchronizationContextAwaiter : public Awaiter {
   public:
    explicit SynchronizationContextAwaiter(MainThreadTarget context) : context_(std::move(context)) {}
    bool IsCompleted() const override;
    void OnCompleted(std::function<void()> continuation) override;

   private:
    MainThreadTarget context_;
  };

  /// Continues on a worker (at once when not on the main thread).
  class ThreadPoolContextAwaiter : public Awaiter {
   public:
    bool IsCompleted() const override;
    void OnCompleted(std::function<void()> continuation) override;
  };

  /// Continues at the next update.
  class NextFrameAwaiter : public Awaiter {
   public:
    bool IsCompleted() const override { return false; }
    void OnCompleted(std::function<void()> continuation) override;
  };

  /// Continues in the first update that sees the operation done (at once if it is).
  class AsyncOperationAwaiter : public Awaiter {
   public:
    explicit AsyncOperationAwaiter(std::shared_ptr<const AsyncOperation> operation)
        : operation_(std::move(operation)) {}
    bool IsCompleted() const override { return operation_->IsDone(); }
    void OnCompleted(std::function<void()> continuation) override;

   private:
    std::shared_ptr<const AsyncOperation> operation_;
  };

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
