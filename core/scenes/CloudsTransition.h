#pragma once
// The clouds that close over the screen while a window changes, and part again. The animator on
// the object holds the bool parameter "CloudTransitionFX": true plays the closing state, false
// the parting one; both move the "cover" channel (0 clear sky .. 1 closed), which this component
// turns into the clouds' opacity and how far the two banks have slid in from the sides.
//
// Fields: left, right (the two banks, slid in from off screen by `travel` canvas units),
// group (the canvas group faded with the cover), travel.
#include <string>

#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace mg {

class Animator;
class CanvasGroup;
class RectTransform;

class CloudsTransition : public Component {
 public:
  /// The animator's parameter.
  static constexpr const char* kKey = "CloudTransitionFX";
  float travel = 700;

  /// The clouds close / part.
  void Show();
  void Hide();
  /// How closed the clouds are now (0..1).
  float Cover() const;
  Animator* GetAnimator() const { return animator_.Get(); }

  static auto Describe() {
    return mg::Fields(mg::Field("left", &CloudsTransition::left_), mg::Field("right", &CloudsTransition::right_),
                      mg::Field("group", &CloudsTransition::group_), mg::Field("travel", &CloudsTransition::travel));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  Handle<Animator> animator_;
  Handle<RectTransform> left_;
  Handle<RectTransform> right_;
  Handle<CanvasGroup> group_;
  float leftRest_ = 0;
  float rightRest_ = 0;
};

}  // namespace mg
