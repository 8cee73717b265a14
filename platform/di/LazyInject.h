#pragma once
// A member resolved on first use rather than at injection, for objects made
// before the thing they need is bound (a view whose scene loads later).
// Errors: Get throws UnboundKeyError while nothing is bound; TryGet and Bound() never throw for a
// missing binding.
#include <memory>
#include <stdexcept>

#include "platform/di/Injector.h"

namespace mg {

/// Listed in MG_INJECT like Inject<T>. The first read that finds a binding keeps
/// that object, even if the binding changes afterwards; while nothing is bound,
/// reads report none and a later read tries again.
template <typename T>
class LazyInject {
 public:
  /// Resolves the unnamed binding of T, on first use.
  LazyInject() = default;
  /// Resolves the binding of T under this name.
  explicit LazyInject(BindingName name) : name_(std::move(name)) {}

  /// True when an object is (or can now be) resolved; never throws for a missing binding.
  bool HasValue() const { return Value() != nullptr; }
  /// The object, resolved on first use; null while nothing is bound. Throws
  /// std::logic_error when the member itself was never injected.
  T* Value() const {
    if (object_ == nullptr) {
      if (injector_ == nullptr) ThrowNotInjected("LazyInject<" + TypeName<T>() + ">");
      Injector::Resolved resolved;
      if (injector_->Resolve(Injector::KeyOf<T>(name_), resolved, false)) {
        object_ = static_cast<T*>(resolved.object);
        // Like Inject<T>: container-owned objects are referred to, never co-owned.
        if (resolved.isNew) owned_ = std::shared_ptr<T>(std::move(resolved.owner), object_);
      }
    }
    return object_;
  }
  /// The object; throws UnboundKeyError when nothing is bound.
  T& operator*() const {
    T* object = Value();
    if (object == nullptr) throw UnboundKeyError(TypeName<T>(), name_);
    return *object;
  }
  /// As operator*: resolves on first use and throws UnboundKeyError when nothing is bound.
  T* operator->() const { return &**this; }

  /// Attaches the injector (called through the member list).
  void FillFrom(Injector& injector, const MemberContext&) { injector_ = &injector; }

 private:
  Injector* injector_ = nullptr;
  BindingName name_;
  mutable T* object_ = nullptr;
  mutable std::shared_ptr<T> owned_;
};

}  // namespace mg
