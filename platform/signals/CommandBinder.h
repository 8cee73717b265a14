#pragma once
// Binds signals to commands, in the installer phase:
//
//   commandBinder.Bind<StartApp>()
//       .To<CreateOrLoadDeviceIdCommand>()
//       .To<StartAnalyticsCommand>()
//       .InSequence();
//
// Each binding subscribes one listener to the signal when it is made, so bound
// commands run before listeners subscribed later. Every dispatch starts its own
// independent run of the bound commands.
// Errors: as Command: a command's exception stops its sequence and passes to whoever dispatched the
// signal.
#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/di/Injector.h"
#include "platform/lifetime/Lifetime.h"
#include "platform/signals/Command.h"

namespace mg {

class CommandBinder;

namespace detail {
template <typename S>
struct CommandList {
  using Payload = typename S::Payload;
  using Factory = std::shared_ptr<Command> (*)(Injector&, const Payload&);
  std::vector<Factory> factories;
  bool sequence = false;
};

// What the signal's listener calls: the binder and the binding's list.
template <typename S>
struct BoundSignal {
  CommandBinder* binder;
  std::shared_ptr<CommandList<S>> list;
};
}  // namespace detail

/// Adds commands to the binding of signal S.
template <typename S>
class CommandBindingBuilder {
 public:
  /// Appends command C (made, given the payload and injected at each dispatch).
  template <typename C>
  CommandBindingBuilder& To();
  /// Runs the commands one after another, each waiting for the previous one to
  /// return or release. Without it every command starts at once, whatever the
  /// others do (which is the same for a single command).
  CommandBindingBuilder& InSequence() {
    list_->sequence = true;
    return *this;
  }

 private:
  friend class CommandBinder;
  CommandBindingBuilder(CommandBinder& binder, std::shared_ptr<detail::CommandList<S>> list)
      : binder_(binder), list_(std::move(list)) {}
  CommandBinder& binder_;
  std::shared_ptr<detail::CommandList<S>> list_;
};

class CommandBinder : public LifetimeOwner {
 public:
  /// Commands are made by, and injected from, this container; it must outlive the binder.
  explicit CommandBinder(Injector& injector) : injector_(injector) {}
  /// Drops the bindings and frees every run still held.
  ~CommandBinder();
  CommandBinder(const CommandBinder&) = delete;
  CommandBinder& operator=(const CommandBinder&) = delete;

  /// The binding of signal S, made on first call (later calls extend the same
  /// binding). S is resolved from the container; when nothing binds it yet, it is
  /// bound weakly as a single instance, so a signal bound to commands is injectable.
  template <typename S>
  CommandBindingBuilder<S> Bind();

  /// How many runs are held right now, waiting for a release.
  std::size_t HeldRunCount() const { return held_.size(); }

 private:
  template <typename S>
  friend class CommandBindingBuilder;
  friend class detail::CommandRun;

  template <typename S>
  class Run final : public detail::CommandRun {
   public:
    Run(CommandBinder& binder, std::shared_ptr<detail::CommandList<S>> list, typename S::Payload payload,
        std::size_t first, std::size_t count)
        : CommandRun(binder, count), injector_(binder.injector_), list_(std::move(list)),
          payload_(std::move(payload)), first_(first) {}

   protected:
    std::shared_ptr<Command> MakeCommand(std::size_t index) override {
      return list_->factories[first_ + index](injector_, payload_);
    }

   private:
    Injector& injector_;
    std::shared_ptr<detail::CommandList<S>> list_;
    typename S::Payload payload_;
    std::size_t first_;
  };

  template <typename S, typename C>
  static std::shared_ptr<Command> MakeCommand(Injector& injector, const typename S::Payload& payload) {
    auto command = std::make_shared<C>();
    command->injector_ = &injector;
    if constexpr (requires { typename C::Payload; }) command->payload_ = payload;
    injector.Inject(*command);
    return command;
  }

  // The signal's listener, called with the binding and the payload.
  template <typename S, typename... P>
  static auto OnSignal(std::tuple<P...>*) {
    return +[](detail::BoundSignal<S>& bound, const P&... payload) {
      bound.binder->template StartRuns<S>(bound.list, typename S::Payload(payload...));
    };
  }

  template <typename S>
  void StartRuns(const std::shared_ptr<detail::CommandList<S>>& list, typename S::Payload payload) {
    std::size_t count = list->factories.size();
    if (count == 0) return;
    if (list->sequence || count == 1) {
      auto run = std::make_shared<Run<S>>(*this, list, std::move(payload), 0, count);
      run->Advance();
      return;
    }
    for (std::size_t i = 0; i < count; ++i) {
      auto run = std::make_shared<Run<S>>(*this, list, payload, i, 1);
      run->Advance();
    }
  }

  void KeepHeld(std::shared_ptr<detail::CommandRun> run);
  void ForgetHeld(const detail::CommandRun* run);

  Injector& injector_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> lists_;
  std::vector<std::shared_ptr<detail::CommandRun>> held_;
};

template <typename S>
template <typename C>
CommandBindingBuilder<S>& CommandBindingBuilder<S>::To() {
  static_assert(std::is_base_of_v<Command, C>, "a bound command derives from Command");
  if constexpr (requires { typename C::Payload; }) {
    static_assert(std::is_same_v<typename C::Payload, typename S::Payload>,
                  "the command's payload types differ from the signal's");
  }
  list_->factories.push_back(&CommandBinder::MakeCommand<S, C>);
  return *this;
}

template <typename S>
CommandBindingBuilder<S> CommandBinder::Bind() {
  auto found = lists_.find(std::type_index(typeid(S)));
  if (found != lists_.end()) {
    return CommandBindingBuilder<S>(*this, std::static_pointer_cast<detail::BoundSignal<S>>(found->second)->list);
  }
  if (!injector_.IsBound<S>()) injector_.Bind<S>().Weak().ToSingle();
  std::shared_ptr<S> signal = injector_.Get<S>();
  auto bound = std::make_shared<detail::BoundSignal<S>>(this, std::make_shared<detail::CommandList<S>>());
  lists_.emplace(std::type_index(typeid(S)), bound);
  signal->AddListener(*this, *bound, OnSignal<S>(static_cast<typename S::Payload*>(nullptr)));
  return CommandBindingBuilder<S>(*this, bound->list);
}

}  // namespace mg
