#pragma once
// The tweener of a value between a start and an end (numbers, vectors, colours).
// Errors: none; a tweener whose owners are gone stops without calling back.
#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include <glm/geometric.hpp>

#include "platform/tween/TweenCore.h"

namespace mg::detail {

template <typename T>
struct TweenScalar {
  using type = typename T::value_type;
};
template <typename T>
  requires std::is_arithmetic_v<T>
struct TweenScalar<T> {
  using type = T;
};

template <typename T>
/// How far a change goes, for speed-based durations: |change|, or the length of a vector.
double TweenDistance(const T& change) {
  if constexpr (std::is_arithmetic_v<T>) {
    return std::abs(static_cast<double>(change));
  } else {
    return static_cast<double>(glm::length(change));
  }
}

/// A value from a start (read as the tween starts) to an end, through a getter and a setter.
template <typename T>
class ValueTweener : public TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  /// The getter is read once as the tween starts, the setter called each update.
  ValueTweener(Getter getter, Setter setter, const T& endValue)
      : getter_(std::move(getter)), setter_(std::move(setter)), endArg_(endValue) {}

  /// Values have a "from" form (TweenCore.h); with dead owners it leaves everything as it is.
  bool ApplyFrom(bool isRelative) override {
    if (!OwnersAlive()) return true;
    const T current = getter_();
    start_ = isRelative ? current + endArg_ : endArg_;
    end_ = current;
    fromApplied_ = true;
    setter_(start_);
    return true;
  }

 protected:
  void Startup() override {
    if (!fromApplied_) {
      start_ = getter_();
      end_ = relative ? start_ + endArg_ : endArg_;
    }
    change_ = end_ - start_;
    if (speedBased) duration = speed > 0 ? TweenDistance(change_) / speed : 0;
  }
  void Render(int loop, double pos) override {
    using Scalar = typename TweenScalar<T>::type;
    const float progress = Progress(loop, pos);
    const int increments = loopType == LoopType::Incremental ? loop : 0;
    setter_(start_ + change_ * static_cast<Scalar>(progress + static_cast<float>(increments)));
  }
  void Release() override {
    TweenCore::Release();
    getter_ = nullptr;
    setter_ = nullptr;
  }

 private:
  Getter getter_;
  Setter setter_;
  T endArg_;
  T start_{};
  T end_{};
  T change_{};
  bool fromApplied_ = false;
};

}  // namespace mg::detail
