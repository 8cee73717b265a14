#include "board/blocks/BlockViewTexts.h"

#include <algorithm>
#include <utility>

#include "board/blocks/BlockTweens.h"
#include "platform/scene/ComponentFields.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/TweenEngine.h"
#include "platform/world/WorldText.h"

namespace mg {

namespace {

float AlphaOf(const WorldText& label) { return label.TextColor().a; }

void SetAlpha(WorldText& label, float alpha) { label.SetTextColor(label.TextColor().WithAlpha(alpha)); }

}  // namespace

std::array<WorldText*, 6> BlockViewTexts::All() const {
  return {up.Get(), down.Get(), left.Get(), right.Get(), fwd.Get(), back.Get()};
}

void BlockViewTexts::FaceCentre(glm::vec3 upHint) {
  const glm::vec3 centre = transform().Position();
  for (WorldText* label : {up.Get(), down.Get()}) {
    if (label != nullptr) label->transform().LookAt(centre, upHint);
  }
}

void BlockViewTexts::MoveSide() {
  std::swap(up, left);
  std::swap(down, right);
  FaceCentre({0, 0, 1});
}

void BlockViewTexts::MoveFWD(float z) {
  std::swap(up, fwd);
  std::swap(down, back);
  FaceCentre({0, z, 0});
}

void BlockViewTexts::AnimateFade(float e) {
  e = std::clamp(e, 0.0f, 1.0f);
  const float sideAlpha = 1 + e * (targetTextFadeAlpha - 1);
  for (WorldText* side : {left.Get(), right.Get(), back.Get(), fwd.Get()}) {
    if (side != nullptr) SetAlpha(*side, std::min(AlphaOf(*side), sideAlpha));
  }
  WorldText* top = up.Get();
  WorldText* bottom = down.Get();
  if (top != nullptr && bottom != nullptr && bottom->transform().Position().y > top->transform().Position().y) {
    std::swap(top, bottom);
  }
  if (top != nullptr) SetAlpha(*top, targetTextFadeAlpha + e * (1 - targetTextFadeAlpha));
  if (bottom != nullptr) SetAlpha(*bottom, 0);
}

void BlockViewTexts::AnimateScale(const AnimationCurve& curve, float duration) {
  TweenEngine& tweens = BlockTweens(*this);
  for (WorldText* label : All()) {
    if (label == nullptr) continue;
    tweens.KillTweensOf(label->transform(), true);
    label->transform().SetLocalScale(glm::vec3(1));
  }
  for (WorldText* label : {up.Get(), down.Get()}) {
    if (label != nullptr) tweens.Scale(label->transform(), glm::vec3(1.2f), duration).SetEase(curve);
  }
}

void BlockViewTexts::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

}  // namespace mg
