#pragma once
// Commands bound to signals. The command binder makes a command for every
// dispatch, injects it, hands it the signal's payload and calls Execute().
//
//   class WaitAndApplySaveCommand : public SignalCommand<GameSceneLoaded> {
//     Inject<SaveHolder> saveHolder;
//     MG_INJECT(saveHolder)
//    public:
//     void Execute() override { Retain(); ... later: Release(); }
//   };
//
// In a sequence the next command starts when Execute returns, unless the command
// holds the run with Retain(); then the next starts inside its Release() call,
// exactly once, even when that comes before Execute returns. Fail() stops the
// run quietly; an exception from Execute stops it and reaches the dispatcher.
// A held command is kept alive by its run until it releases or fails.
// Errors: an exception from Execute stops the sequence and reaches the dispatcher; Retain outside
// Execute, or a command not made by a binder, throws std::logic_error.
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "platform/di/Injector.h"
#include "platform/lifetime/Lifetime.h"

namespace mg {

class CommandBinder;
namespace detail {
class CommandRun;
}

/// Base of every command. It is its own lifetime owner (GetLifetime(), as on a
/// LifetimeOwner), so routines and listeners it starts with itself as owner end
/// with it. The run owns the command while it executes or holds; a continuation
/// that may call Release() after the run has let the command go (or that uses
/// the command after releasing) keeps it alive with shared_from_this().
class Command : public std::enable_shared_from_this<Command> {
 public:
  virtual ~Command() = default;
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;

  /// The command's work; runs once, right after the command was made and injected.
  virtual void Execute() = 0;

  /// True while the command holds its run (retained and not yet released or failed).
  bool IsRetained() const { return state_ == State::Retained; }
  /// The command's lifetime, made on first use: most commands never need one, and
  /// a command is made for every dispatch.
  const Lifetime& GetLifetime() const {
    if (!lifetime_) lifetime_.emplace();
    return *lifetime_;
  }

 protected:
  Command() = default;

  /// Holds the run: the next command waits for Release(). Only valid inside
  /// Execute (std::logic_error otherwise); holding twice is holding once.
  void Retain();
  /// Ends the hold: the rest of the run executes inside this call (or, inside
  /// Execute, before Execute returns). Does nothing unless the command holds.
  void Release();
  /// Stops the run quietly: no later command of this run executes. Does nothing
  /// once the command has released or finished.
  void Fail();

  /// The container that made this command.
  Injector& GetInjector() const;
  /// Dispatches another signal bound in the container, from inside this command.
  template <typename S, typename... A>
  void Dispatch(A&&... payload) const {
    GetInjector().Get<S>()->Dispatch(std::forward<A>(payload)...);
  }

 private:
  friend class CommandBinder;
  friend class detail::CommandRun;
  enum class State { Idle, Executing, Retained, Released, Failed, Finished };

  State state_ = State::Idle;
  bool executing_ = false;  // inside Execute
  std::weak_ptr<detail::CommandRun> run_;
  Injector* injector_ = nullptr;
  mutable std::optional<Lifetime> lifetime_;
};

/// A command that receives the payload of a signal with these payload types.
template <typename... Args>
class CommandWith : public Command {
 public:
  using Payload = std::tuple<Args...>;

 protected:
  /// The payload of the dispatch that made this command.
  const Payload& GetPayload() const { return *payload_; }
  /// One payload value by position.
  template <std::size_t I>
  const std::tuple_element_t<I, Payload>& Arg() const {
    return std::get<I>(*payload_);
  }

 private:
  friend class CommandBinder;
  std::optional<Payload> payload_;  // optional: payload types need not be default-constructible
};

namespace detail {
template <typename Payload>
struct CommandForPayload;
template <typename... Args>
struct CommandForPayload<std::tuple<Args...>> {
  using type = CommandWith<Args...>;
};

// One run of a bound command list: the commands of one dispatch, one after another.
class CommandRun : public std::enable_shared_from_this<CommandRun> {
 public:
  CommandRun(CommandBinder& binder, std::size_t count) : binder_(&binder), count_(count) {}
  virtual ~CommandRun() = default;

  /// Executes commands from the next one until one holds or fails, or all ran.
  void Advance();
  /// Hands over the held command (kept alive by the caller) and stops holding it.
  std::shared_ptr<Command> TakeHeld(const Command* command);
  /// No further command of this run executes (a held command failed).
  void Stop() { stopped_ = true; }

 protected:
  virtual std::shared_ptr<Command> MakeCommand(std::size_t index) = 0;

 private:
  CommandBinder* binder_;
  std::size_t count_;
  std::size_t next_ = 0;
  bool stopped_ = false;
  std::shared_ptr<Command> held_;
};
}  // namespace detail

/// The command type whose payload matches signal S: `class C : public SignalCommand<S>`.
template <typename S>
using SignalCommand = typename detail::CommandForPayload<typename S::Payload>::type;

}  // namespace mg
