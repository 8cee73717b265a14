#pragma once
// Typed signals with synchronous dispatch. A game signal is a class of its own,
// bound in the container as a single instance:
//
//   class LoadingStageProgressChanged : public Signal<LoadingStage, int> {};
//   progressChanged->AddListener(*this, &LoadingIndicator::OnProgress);
//   progressChanged->Dispatch(LoadingStage::PreparingGame, 100);
//
// A listener is what it calls: a member function and its object, or a free function
// (a function pointer or a lambda that captures nothing) with an optional object passed
// as its first argument. The same function on two objects is two listeners; subscribing
// a listener that is already there is ignored.
//
// Every subscription has a scope that ends it. AddListener scopes it to an owner's
// Lifetime: when the owner goes, its listeners go, so a destroyed owner is never called.
// Connect hands back a ScopedConnection instead, for subscribers that are not lifetime
// owners; the object it calls must outlive the connection.
//
// Dispatch runs over a snapshot of the listeners, in subscription order: one added
// during a dispatch is first called by the next dispatch, one removed during a dispatch
// is still called by this one (unless its scope has ended). Dispatches nest freely.
// Main thread only.
// Errors: a refused subscription is reported by value (false, an empty connection); nothing
// here throws, and exceptions from listeners pass through uncaught.
#include <array>
#include <concepts>
#include <cstring>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/lifetime/Lifetime.h"
#include "platform/signals/ScopedConnection.h"

namespace mg {

/// Anything that exposes its Lifetime the way LifetimeOwner does.
template <typename T>
concept HasLifetime = requires(const T& owner) {
  { owner.GetLifetime() } -> std::convertible_to<const Lifetime&>;
};

/// What a subscription can be scoped to: a Lifetime, or an owner that has one.
template <typename T>
concept ListenerScope = HasLifetime<T> || std::same_as<std::remove_cvref_t<T>, Lifetime>;

/// A function pointer, or a lambda without captures (which converts to one).
template <typename F>
concept FreeFunction = requires(F function) {
  requires std::is_pointer_v<decltype(+function)>;
  requires std::is_function_v<std::remove_pointer_t<decltype(+function)>>;
};

/// A free function that takes the payload alone.
template <typename F, typename... Args>
concept PayloadFunction = FreeFunction<F> && std::invocable<decltype(+std::declval<F&>()), const Args&...>;

/// A member function of Object, or a free function that takes an Object first, then the payload.
template <typename Callee, typename Object, typename... Args>
concept ObjectCallee =
    (std::is_member_function_pointer_v<Callee> && std::invocable<Callee, Object&, const Args&...>) ||
    (FreeFunction<Callee> && std::invocable<decltype(+std::declval<Callee&>()), Object&, const Args&...>);

template <typename... Args>
class Signal {
  static_assert(sizeof...(Args) <= 3, "a signal carries at most three payload values");

 public:
  using Payload = std::tuple<Args...>;

  /// No listeners yet; not copyable, since listeners are tied to this one signal.
  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  /// Subscribes `owner.*method` for the owner's lifetime; returns false (and changes
  /// nothing) when that listener is already subscribed or the owner's lifetime has ended.
  template <typename Owner, typename Method>
    requires HasLifetime<Owner> && std::is_member_function_pointer_v<Method> &&
             std::invocable<Method, Owner&, const Args&...>
  bool AddListener(Owner& owner, Method method) {
    return Add(owner.GetLifetime(), Bind(&owner, method));
  }
  /// Subscribes a free function called with the payload alone, for the scope's lifetime.
  template <typename Scope, typename Function>
    requires ListenerScope<Scope> && PayloadFunction<Function, Args...>
  bool AddListener(const Scope& scope, Function function) {
    return Add(LifetimeOf(scope), Bind(static_cast<void*>(nullptr), +function));
  }
  /// Subscribes `object` with a member function of it, or with a free function that takes
  /// it first, for the scope's lifetime (the object must live as long as the scope).
  template <typename Scope, typename Object, typename Callee>
    requires ListenerScope<Scope> && ObjectCallee<Callee, Object, Args...>
  bool AddListener(const Scope& scope, Object& object, Callee callee) {
    return Add(LifetimeOf(scope), Bind(&object, Plain(callee)));
  }

  /// Subscribes `object` with a member function of it, or with a free function that takes
  /// it first, until the returned connection goes. Already subscribed: an empty connection.
  template <typename Object, typename Callee>
    requires ObjectCallee<Callee, Object, Args...>
  [[nodiscard]] ScopedConnection Connect(Object& object, Callee callee) {
    return Connected(Bind(&object, Plain(callee)));
  }
  /// Subscribes a free function called with the payload alone, until the connection goes.
  template <typename Function>
    requires PayloadFunction<Function, Args...>
  [[nodiscard]] ScopedConnection Connect(Function function) {
    return Connected(Bind(static_cast<void*>(nullptr), +function));
  }

  /// Unsubscribes `object` with that member or free function, however it was subscribed;
  /// returns false when it was not subscribed.
  template <typename Object, typename Callee>
    requires ObjectCallee<Callee, Object, Args...>
  bool RemoveListener(Object& object, Callee callee) {
    return Remove(Bind(&object, Plain(callee)));
  }
  /// Unsubscribes a free function subscribed without an object; false when it was not.
  template <typename Function>
    requires PayloadFunction<Function, Args...>
  bool RemoveListener(Function function) {
    return Remove(Bind(static_cast<void*>(nullptr), +function));
  }
  /// Unsubscribes every listener scoped to this owner or Lifetime.
  template <typename Scope>
    requires ListenerScope<Scope>
  void RemoveAllListeners(const Scope& scope) {
    if (!listeners_) return;
    const Lifetime* owner = &LifetimeOf(scope);
    std::erase_if(Writable(), [&](const Entry& entry) { return entry.scope == owner || !entry.watch.Alive(); });
  }

  /// Calls every listener subscribed before this call whose scope is alive, in
  /// subscription order, with the payload.
  void Dispatch(Args... args) {
    std::shared_ptr<const std::vector<Entry>> snapshot = listeners_;
    if (!snapshot) return;
    bool sawEnded = false;
    for (const Entry& entry : *snapshot) {
      if (!entry.watch.Alive()) {
        sawEnded = true;
        continue;
      }
      entry.invoke(entry, args...);
    }
    if (sawEnded) PruneEnded();
  }

  /// How many listeners with a living scope are subscribed.
  std::size_t ListenerCount() const {
    std::size_t count = 0;
    if (listeners_) {
      for (const Entry& entry : *listeners_) count += entry.watch.Alive() ? 1 : 0;
    }
    return count;
  }

 private:
  static constexpr std::size_t kFunctionBytes = 16;

  // What a listener calls, which is also what tells it apart from every other listener.
  struct Target {
    const std::type_info* type = nullptr;
    std::array<unsigned char, kFunctionBytes> function{};
    void* object = nullptr;
    bool operator==(const Target& other) const {
      return *type == *other.type && function == other.function && object == other.object;
    }
  };

  struct Entry {
    Target target;
    const Lifetime* scope = nullptr;  // identity only, never dereferenced
    LifetimeWatch watch;
    void (*invoke)(const Entry&, const Args&...) = nullptr;
  };

  struct Bound {
    Target target;
    void (*invoke)(const Entry&, const Args&...) = nullptr;
  };

  template <typename T>
  static const Lifetime& LifetimeOf(const T& scope) {
    if constexpr (HasLifetime<T>) {
      return scope.GetLifetime();
    } else {
      return scope;
    }
  }

  template <typename Callee>
  static auto Plain(Callee callee) {
    if constexpr (std::is_member_function_pointer_v<Callee>) {
      return callee;
    } else {
      return +callee;
    }
  }

  // Object is void for a free function called with the payload alone.
  template <typename Object, typename Function>
  static Bound Bind(Object* object, Function function) {
    static_assert(sizeof(Function) <= kFunctionBytes, "unexpected function pointer size");
    Bound bound;
    bound.target.type = &typeid(Function);
    std::memcpy(bound.target.function.data(), &function, sizeof(Function));
    bound.target.object = const_cast<void*>(static_cast<const void*>(object));
    bound.invoke = [](const Entry& self, const Args&... args) {
      Function target;
      std::memcpy(&target, self.target.function.data(), sizeof(Function));
      if constexpr (std::is_member_function_pointer_v<Function>) {
        (static_cast<Object*>(self.target.object)->*target)(args...);
      } else if constexpr (std::is_void_v<Object>) {
        target(args...);
      } else {
        target(*static_cast<Object*>(self.target.object), args...);
      }
    };
    return bound;
  }

  const Entry* Find(const Target& target) const {
    if (!listeners_) return nullptr;
    for (const Entry& entry : *listeners_) {
      // An ended entry's object may share the address of a new object.
      if (entry.watch.Alive() && entry.target == target) return &entry;
    }
    return nullptr;
  }

  bool Add(const Lifetime& scope, const Bound& bound) {
    if (!scope.Alive() || Find(bound.target) != nullptr) return false;
    auto& list = Writable();
    std::erase_if(list, [](const Entry& existing) { return !existing.watch.Alive(); });
    list.push_back(Entry{bound.target, &scope, scope.Watch(), bound.invoke});
    return true;
  }

  ScopedConnection Connected(const Bound& bound) {
    auto lifetime = std::make_unique<Lifetime>();
    if (!Add(*lifetime, bound)) return ScopedConnection();
    return ScopedConnection(std::move(lifetime));
  }

  bool Remove(const Bound& bound) {
    if (Find(bound.target) == nullptr) return false;
    std::erase_if(Writable(),
                  [&](const Entry& entry) { return !entry.watch.Alive() || entry.target == bound.target; });
    return true;
  }

  void PruneEnded() {
    std::erase_if(Writable(), [](const Entry& entry) { return !entry.watch.Alive(); });
  }

  // Copy on write: a dispatch in progress keeps its own snapshot.
  std::vector<Entry>& Writable() {
    if (!listeners_) {
      listeners_ = std::make_shared<std::vector<Entry>>();
    } else if (listeners_.use_count() > 1) {
      listeners_ = std::make_shared<std::vector<Entry>>(*listeners_);
    }
    return *listeners_;
  }

  std::shared_ptr<std::vector<Entry>> listeners_;
};

}  // namespace mg
