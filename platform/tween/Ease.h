#pragma once
// The standard easing set: each maps normalised time t in [0, 1] to progress, 0 at
// t = 0 and 1 at t = 1. Back and Elastic leave [0, 1] on the way.
// Errors: none thrown; an unknown ease name returns false.
#include <string_view>

#include "platform/reflect/EnumNames.h"

namespace mg {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

/// The names designer data gives the eases (reflect reads an Ease field by these).
constexpr auto DescribeEnum(Ease) {
  using enum Ease;
  return mg::EnumNames<Ease>({
      {Linear, "Linear"},
      {InSine, "InSine"},
      {OutSine, "OutSine"},
      {InOutSine, "InOutSine"},
      {InQuad, "InQuad"},
      {OutQuad, "OutQuad"},
      {InOutQuad, "InOutQuad"},
      {InCubic, "InCubic"},
      {OutCubic, "OutCubic"},
      {InOutCubic, "InOutCubic"},
      {InQuart, "InQuart"},
      {OutQuart, "OutQuart"},
      {InOutQuart, "InOutQuart"},
      {InQuint, "InQuint"},
      {OutQuint, "OutQuint"},
      {InOutQuint, "InOutQuint"},
      {InExpo, "InExpo"},
      {OutExpo, "OutExpo"},
      {InOutExpo, "InOutExpo"},
      {InCirc, "InCirc"},
      {OutCirc, "OutCirc"},
      {InOutCirc, "InOutCirc"},
      {InBack, "InBack"},
      {OutBack, "OutBack"},
      {InOutBack, "InOutBack"},
      {InElastic, "InElastic"},
      {OutElastic, "OutElastic"},
      {InOutElastic, "InOutElastic"},
      {InBounce, "InBounce"},
      {OutBounce, "OutBounce"},
      {InOutBounce, "InOutBounce"}});
}

/// What a tween uses when none is set: quadratic ease-out.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
/// How far Back eases pull past their ends (about 10 %).
inline constexpr float kDefaultOvershoot = 1.70158f;

/// Progress at t (clamped to [0, 1]); overshoot is used by the Back eases only.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);
/// The ease with that name ("OutQuad", "InOutBack", ...); false when none has it.
bool EaseFromName(std::string_view name, Ease& ease);
/// The name of an ease, as EaseFromName reads it.
std::string_view EaseName(Ease ease);

}  // namespace mg
