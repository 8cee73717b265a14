#pragma once
// A gentle pulse a layout binds a scale to: when it starts, AnimationScale goes from
// (1, 1, 1) to (endValue, endValue, endValue) over duration, linearly, and back, for ever.
// Its bindable state lives in a view model it puts on its object's data context (made when
// the object has none), so a binding below binds "AnimationScale" with the target "scale"
// (the factor, the same on every axis). Give it an object of its own inside a window, so
// the window's own view model stays where it is.
//
// Template type "ScaleAnimation"; fields: endValue (1.1), duration (seconds, 0.6).
#include <memory>

#include <glm/vec3.hpp>

#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/binding/ViewModel.h"

namespace mg {

class ScaleAnimation : public Component {
 public:
  ScaleAnimation();

  float endValue = 1.1f;
  float duration = 0.6f;

  glm::vec3 AnimationScale() const { return scale_; }
  /// Raises "AnimationScale" when it changes.
  void SetAnimationScale(const glm::vec3& value);

  /// What bindings read.
  ViewModel& Bindable() const { return *viewModel_; }

  static auto Describe() {
    return mg::Fields(mg::Field("endValue", &ScaleAnimation::endValue),
                      mg::Field("duration", &ScaleAnimation::duration));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override { tween_.Kill(); }

 private:
  std::shared_ptr<ViewModel> viewModel_;
  glm::vec3 scale_{1, 1, 1};
  Tween tween_;
};

}  // namespace mg
