#pragma once
// The kinds of tween: a value between a start and an end (numbers, vectors, colours),
// rotations, jumps, punches and shakes.
#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/random/IRandomSource.h"
#include "platform/tween/TweenCore.h"

namespace mg {

/// How an Euler rotation turns: the shortest way to the end rotation, or through the
/// angles as given, so 0 → 360 makes a full turn.
enum class RotateMode { Fast, FastBeyond360 };

namespace detail {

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

  ValueTweener(Getter getter, Setter setter, const T& endValue)
      : getter_(std::move(getter)), setter_(std::move(setter)), endArg_(endValue) {}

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

/// A rotation to Euler angles or to a quaternion.
class RotationTweener : public TweenCore {
 public:
  using Getter = std::function<glm::quat()>;
  using Setter = std::function<void(const glm::quat&)>;
  RotationTweener(Getter getter, Setter setter, const glm::vec3& endEuler, RotateMode mode);
  RotationTweener(Getter getter, Setter setter, const glm::quat& endRotation);
  bool ApplyFrom(bool isRelative) override;

 protected:
  void Startup() override;
  void Render(int loop, double pos) override;
  void Release() override;

 private:
  void Resolve(const glm::quat& current, bool isRelative);
  Getter getter_;
  Setter setter_;
  bool byQuaternion_;
  RotateMode mode_ = RotateMode::Fast;
  glm::vec3 endEulerArg_{0.0f};
  glm::quat endQuatArg_{1, 0, 0, 0};
  glm::vec3 startEuler_{0.0f}, endEuler_{0.0f};
  glm::quat startQuat_{1, 0, 0, 0}, endQuat_{1, 0, 0, 0};
  bool fromApplied_ = false;
};

/// A position that moves to an end in hops: each of `jumps` arcs rises `power` above the line.
class JumpTweener : public TweenCore {
 public:
  using Getter = std::function<glm::vec3()>;
  using Setter = std::function<void(const glm::vec3&)>;
  JumpTweener(Getter getter, Setter setter, const glm::vec3& end, float power, int jumps);

 protected:
  void Startup() override;
  void Render(int loop, double pos) override;
  void Release() override;

 private:
  Getter getter_;
  Setter setter_;
  glm::vec3 endArg_, start_{0.0f}, end_{0.0f};
  float power_;
  int jumps_;
};

/// A push away from the start and back, swinging past it by `elasticity` of each swing,
/// dying out to end exactly where it began. vibrato is the number of swings after the push.
class PunchTweener : public TweenCore {
 public:
  using Getter = std::function<glm::vec3()>;
  using Setter = std::function<void(const glm::vec3&)>;
  PunchTweener(Getter getter, Setter setter, const glm::vec3& punch, int vibrato, float elasticity);

 protected:
  void Startup() override;
  void Render(int loop, double pos) override;
  void Release() override;

 private:
  Getter getter_;
  Setter setter_;
  glm::vec3 punch_, start_{0.0f};
  int vibrato_;
  float elasticity_;
};

/// Random jolts around the start: vibrato jolts per second, each within `randomness`
/// degrees of the reverse of the last, scaled by strength per axis, fading out if asked;
/// it ends back at the start.
class ShakeTweener : public TweenCore {
 public:
  using Getter = std::function<glm::vec3()>;
  using Setter = std::function<void(const glm::vec3&)>;
  ShakeTweener(Getter getter, Setter setter, const glm::vec3& strength, int vibrato, float randomness, bool fadeOut,
               std::shared_ptr<IRandomSource> random);

 protected:
  void Startup() override;
  void Render(int loop, double pos) override;
  void Release() override;

 private:
  Getter getter_;
  Setter setter_;
  glm::vec3 strength_, start_{0.0f};
  int vibrato_;
  float randomness_;
  bool fadeOut_;
  std::shared_ptr<IRandomSource> random_;
  std::vector<glm::vec3> points_;
};

}  // namespace detail
}  // namespace mg
