#include "platform/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace mg {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// In-out from an "in" curve: the first half runs it sped up, the second its mirror.
template <typename In>
float InOut(float t, In in) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float InPower(float t, int power) {
  float result = 1;
  for (int i = 0; i < power; ++i) result *= t;
  return result;
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot) {
  t = std::clamp(t, 0.0f, 1.0f);
  // The ends are exact whatever the formula's rounding, so a finished tween sits on its end value.
  if (t == 0.0f) return 0.0f;
  if (t == 1.0f) return 1.0f;
  const float s = overshoot;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return 1 - InPower(1 - t, 2);
    case Ease::InOutQuad: return InOut(t, [](float x) { return InPower(x, 2); });
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return 1 - InPower(1 - t, 3);
    case Ease::InOutCubic: return InOut(t, [](float x) { return InPower(x, 3); });
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return 1 - InPower(1 - t, 4);
    case Ease::InOutQuart: return InOut(t, [](float x) { return InPower(x, 4); });
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return 1 - InPower(1 - t, 5);
    case Ease::InOutQuint: return InOut(t, [](float x) { return InPower(x, 5); });
    case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo: return InOut(t, [](float x) { return x == 0 ? 0.0f : std::pow(2.0f, 10 * x - 10); });
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc: return InOut(t, [](float x) { return 1 - std::sqrt(1 - x * x); });
    case Ease::InBack: return (s + 1) * t * t * t - s * t * t;
    case Ease::OutBack: {
      const float u = t - 1;
      return 1 + (s + 1) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
      const float s2 = s * 1.525f;
      return InOut(t, [s2](float x) { return (s2 + 1) * x * x * x - s2 * x * x; });
    }
    case Ease::InElastic: {
      constexpr float c = 2 * kPi / 3;
      return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
    }
    case Ease::OutElastic: {
      constexpr float c = 2 * kPi / 3;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c) + 1;
    }
    case Ease::InOutElastic: {
      constexpr float c = 2 * kPi / 4.5f;
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                      : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
  }
  return t;
}

bool EaseFromName(std::string_view name, Ease& ease) {
  for (const auto& entry : DescribeEnum(Ease{})) {
    if (entry.name == name) {
      ease = entry.value;
      return true;
    }
  }
  return false;
}

std::string_view EaseName(Ease ease) {
  const std::string_view name = EnumToName(ease);
  return name.empty() ? std::string_view("Linear") : name;
}

}  // namespace mg
