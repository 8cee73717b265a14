#pragma once
// The gem of a destroyed gem block flying off: a copy of the gem model rises, then
// shrinks on its way to the gem counter while the block itself shrinks away. Decoration
// only: the payment travels with the rewarder's own flying icons.
//
// Template type "CurrencyBlockDestroyEffect"; fields (defaults in brackets): flowUpHeight
// (2.5), flowUpDuration (0.5 s), easing (OutQuint), moveToCounterDuration (1 s), moveEasing
// (OutCubic), targetScale (0.1), targetViewportPosition ([x, y], (0, 0) top-left),
// verticalShift, totalDelay (s), toOff (paths), gem (path of the gem model), count.
#include <vector>

#include <glm/vec2.hpp>

#include "board/blocks/BlockDestroyEffectBase.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Ease.h"

namespace mg {

class CurrencyBlockDestroyEffect : public BlockDestroyEffectBase {
 public:
  float flowUpHeight = 2.5f;
  float flowUpDuration = 0.5f;
  Ease easing = Ease::OutQuint;
  float moveToCounterDuration = 1.0f;
  Ease moveEasing = Ease::OutCubic;
  float targetScale = 0.1f;
  glm::vec2 targetViewportPosition{0, 0};
  float verticalShift = 0;
  float totalDelay = 0;
  std::vector<Handle<GameObject>> toOff;
  Handle<GameObject> gem;
  int count = 0;

  void SetOptions(int value) { count = value; }
  /// Starts the gem's flight once; the argument is not read.
  void PlayEffect(bool actuallyPlayEffect) override;

  /// The flying copy of the gem, while it flies.
  const Handle<GameObject>& GemCopy() const { return gemCopy; }
  bool EffectStarted() const { return effectStarted; }
  /// Where the gem flies to: the main camera's ray through targetViewportPosition met with
  /// the plane at world height 1 (the ray's origin when there is no such point).
  glm::vec3 CounterPoint() const;

  static auto Describe() {
    return mg::Fields(mg::Field("flowUpHeight", &CurrencyBlockDestroyEffect::flowUpHeight),
                      mg::Field("flowUpDuration", &CurrencyBlockDestroyEffect::flowUpDuration),
                      mg::Field("easing", &CurrencyBlockDestroyEffect::easing),
                      mg::Field("moveToCounterDuration", &CurrencyBlockDestroyEffect::moveToCounterDuration),
                      mg::Field("moveEasing", &CurrencyBlockDestroyEffect::moveEasing),
                      mg::Field("targetScale", &CurrencyBlockDestroyEffect::targetScale),
                      mg::Field("targetViewportPosition", &CurrencyBlockDestroyEffect::targetViewportPosition),
                      mg::Field("verticalShift", &CurrencyBlockDestroyEffect::verticalShift),
                      mg::Field("totalDelay", &CurrencyBlockDestroyEffect::totalDelay),
                      mg::Field("toOff", &CurrencyBlockDestroyEffect::toOff),
                      mg::Field("gem", &CurrencyBlockDestroyEffect::gem),
                      mg::Field("count", &CurrencyBlockDestroyEffect::count));
  }
  void ReadFields(const nlohmann::json& fields) override;

 private:
  void MoveToCounter();

  Handle<GameObject> gemCopy;
  bool effectStarted = false;
};

}  // namespace mg
