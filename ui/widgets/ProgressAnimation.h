#pragma once
// A progress bar that grows to the n-th of a row of items (a ladder of rewards): Init takes
// every active rectangle below ItemsParent, at any depth, in hierarchy order, as the items
// and empties the bar; Animate(index) tweens the bar's width over 0.5 s to the horizontal
// distance from StartPoint to that item, its height unchanged (an index outside the items
// does nothing); AnimateToEnd does the same toward EndPoint. Distances are measured between
// the rectangles' pivots on the canvas, so the points and the items may sit under different
// parents.
//
// Template type "ProgressAnimation"; fields: Progress (path of the bar's RectTransform),
// StartPoint, EndPoint, ItemsParent (paths of RectTransforms).
#include <vector>

#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"

namespace mg {

class RectTransform;

class ProgressAnimation : public Component {
 public:
  static constexpr float kSeconds = 0.5f;

  Handle<RectTransform> Progress;
  Handle<RectTransform> StartPoint;
  Handle<RectTransform> EndPoint;
  Handle<RectTransform> ItemsParent;

  void Init();
  void Animate(int index);
  void AnimateToEnd();

  /// The items Init found.
  const std::vector<Handle<RectTransform>>& Items() const { return items_; }
  /// The width the bar grows to for a rectangle: |x(StartPoint) − x(target)| on the canvas.
  float WidthTo(const RectTransform& target) const;

  static auto Describe() {
    using C = ProgressAnimation;
    return mg::Fields(mg::Field("Progress", &C::Progress), mg::Field("StartPoint", &C::StartPoint),
                      mg::Field("EndPoint", &C::EndPoint), mg::Field("ItemsParent", &C::ItemsParent));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void OnDestroy() override { tween_.Kill(); }

 private:
  void GrowTo(const RectTransform* target);

  std::vector<Handle<RectTransform>> items_;
  Tween tween_;
};

}  // namespace mg
