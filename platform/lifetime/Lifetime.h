#pragma once
// An owner's lifetime, watched by everything it registers a callback with
// (signals, routines, tweens, timers). A callback whose owner is gone is dropped,
// so no destroyed object is ever called back.
// Errors: none.
#include <memory>

namespace mg {

class LifetimeWatch;

/// Lives inside its owner; ends when the owner is destroyed, or earlier by End()
/// (an object whose destruction was requested already counts as destroyed).
class Lifetime {
 public:
  /// Alive from construction; not copyable, since watches follow this one object.
  Lifetime() : token_(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  /// A watch of this lifetime; one taken after End() is never alive.
  LifetimeWatch Watch() const;
  /// False after End(); main thread only, as is End().
  bool Alive() const { return token_ != nullptr; }
  /// Ends the lifetime now: every callback registered with it is dropped before its next call.
  void End() { token_.reset(); }

 private:
  std::shared_ptr<char> token_;
};

/// A copyable view of a Lifetime that tells whether the owner is still there.
class LifetimeWatch {
 public:
  LifetimeWatch() = default;  // an empty watch is never alive
  /// True while the watched owner lives; safe from any thread.
  bool Alive() const { return !token_.expired(); }
  /// True when both watches look at the same owner (used to stop everything of one owner).
  bool SameOwner(const LifetimeWatch& other) const {
    return !token_.owner_before(other.token_) && !other.token_.owner_before(token_);
  }
  /// A watch that never ends: for process-long owners such as the root object.
  static LifetimeWatch Forever() {
    static const std::shared_ptr<char> forever = std::make_shared<char>(0);
    return LifetimeWatch(forever);
  }

 private:
  friend class Lifetime;
  explicit LifetimeWatch(const std::shared_ptr<char>& token) : token_(token) {}
  std::weak_ptr<char> token_;
};

inline LifetimeWatch Lifetime::Watch() const { return token_ ? LifetimeWatch(token_) : LifetimeWatch(); }

/// Base for classes that own callbacks: signal listeners, routines and tweens
/// registered with `this` as owner go away with the object.
class LifetimeOwner {
 public:
  /// The lifetime to register callbacks with; it ends in this object's destructor.
  const Lifetime& GetLifetime() const { return lifetime_; }

 protected:
  LifetimeOwner() = default;
  ~LifetimeOwner() = default;
  LifetimeOwner(const LifetimeOwner&) {}  // a copy is a new owner with its own lifetime
  LifetimeOwner& operator=(const LifetimeOwner&) { return *this; }
  Lifetime lifetime_;
};

}  // namespace mg
