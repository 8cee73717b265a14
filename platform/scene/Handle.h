#pragma once
// Checkable references to scene objects and components. A handle goes invalid the
// moment destruction of its target is requested, well before the memory is freed
// at the end of the frame, so code that waits before acting can re-check it.
// Errors: dereferencing a handle whose target is gone throws DestroyedObjectError; Get() returns
// null instead.
#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include "platform/lifetime/Lifetime.h"

namespace mg {

/// Thrown when a handle to a destroyed object is dereferenced.
class DestroyedObjectError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// A weak, checkable reference to anything with a Lifetime (GameObject, Component).
template <typename T>
class Handle {
 public:
  /// An invalid handle: Get() gives null.
  Handle() = default;
  /// An invalid handle, as is a default one.
  Handle(std::nullptr_t) {}
  /// Refers to target; a null or already destroyed target makes an invalid handle.
  Handle(T* target) : target_(target), watch_(target ? target->GetLifetime().Watch() : LifetimeWatch()) {}
  Handle(T& target) : Handle(&target) {}
  /// A handle to a derived type converts to a handle to its base.
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
  Handle(const Handle<U>& other) : target_(other.Get()), watch_(other.Get() ? other.Watch() : LifetimeWatch()) {}

  /// True while the target exists and its destruction has not been requested.
  bool Valid() const { return target_ != nullptr && watch_.Alive(); }
  /// Valid(), for `if (handle)`.
  explicit operator bool() const { return Valid(); }

  /// The target, or nullptr when it is gone.
  T* Get() const { return Valid() ? target_ : nullptr; }
  /// The target; throws DestroyedObjectError when it is gone.
  T& operator*() const { return *Checked(); }
  /// Member access on the target; throws DestroyedObjectError when it is gone.
  T* operator->() const { return Checked(); }

  /// The target's lifetime watch (for registering callbacks owned by it).
  LifetimeWatch Watch() const { return watch_; }

  /// A handle to the same target as another type (invalid when the target is not one).
  template <typename U>
  Handle<U> As() const {
    return Handle<U>(dynamic_cast<U*>(Get()));
  }

  /// Two handles are equal when they name the same live target, or when both are invalid.
  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, std::nullptr_t) { return !a.Valid(); }

 private:
  T* Checked() const {
    if (!Valid()) throw DestroyedObjectError("the referenced object has been destroyed");
    return target_;
  }
  T* target_ = nullptr;
  LifetimeWatch watch_;
};

}  // namespace mg
