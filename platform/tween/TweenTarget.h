#pragma once
// What tweens act on. A tween has a target: an identity for KillTweensOf/IsTweening
// and a lifetime watch; once the target's owner is gone the tween dies without
// calling anything back. UI elements plug into fades through the two interfaces.
// Errors: none.
#include <concepts>
#include <type_traits>

#include <glm/vec4.hpp>

#include "platform/lifetime/Lifetime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace mg {

/// Something with an alpha of its own (a canvas group).
class IAlphaTarget {
 public:
  /// The alpha in 0..1 a fade reads at its start and writes every step.
  virtual float GetAlpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
  /// The lifetime the tween follows (a component returns GetLifetime().Watch()).
  virtual LifetimeWatch TweenOwner() const = 0;

 protected:
  ~IAlphaTarget() = default;
};

/// Something with a colour, whose alpha is what fades change (an image, a text).
class IColorTarget {
 public:
  /// The colour (r, g, b, a in 0..1) a tween reads at its start and writes every step.
  virtual glm::vec4 GetColor() const = 0;
  virtual void SetColor(const glm::vec4& color) = 0;
  /// The lifetime the tween follows; a class implementing both interfaces overrides it once.
  virtual LifetimeWatch TweenOwner() const = 0;

 protected:
  ~IColorTarget() = default;
};

/// The identity of a tween target: the whole object's address, whichever base it is
/// named through (so a canvas group found as IAlphaTarget or as a component is one target).
template <typename T>
const void* TweenKey(const T* target) {
  if (target == nullptr) return nullptr;
  if constexpr (std::is_polymorphic_v<T>) {
    return dynamic_cast<const void*>(target);
  } else {
    return static_cast<const void*>(target);
  }
}

/// The identity of a target given by reference or by pointer.
template <typename T>
const void* TweenKeyOf(const T& target) {
  if constexpr (std::is_null_pointer_v<T>) {
    return nullptr;
  } else if constexpr (std::is_pointer_v<T>) {
    return TweenKey(target);
  } else {
    return TweenKey(&target);
  }
}

/// The lifetime a tween on target follows: its own for lifetime owners, its object's
/// for a transform, TweenOwner() for the fade interfaces; a plain value never ends.
template <typename T>
LifetimeWatch TweenWatchOf(const T& target) {
  if constexpr (std::is_pointer_v<T>) {
    return target != nullptr ? TweenWatchOf(*target) : LifetimeWatch();
  } else if constexpr (std::is_base_of_v<Transform, T>) {
    return target.gameObject().GetLifetime().Watch();
  } else if constexpr (std::is_base_of_v<LifetimeOwner, T>) {
    return target.GetLifetime().Watch();
  } else if constexpr (requires { { target.TweenOwner() } -> std::convertible_to<LifetimeWatch>; }) {
    return target.TweenOwner();
  } else {
    return LifetimeWatch::Forever();
  }
}

}  // namespace mg
