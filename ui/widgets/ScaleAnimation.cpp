/*
 * Publishes a looping scale through a view model instead of touching a transform. Awake puts the
 * model on the data context, then Start runs an endless tween whose steps pass through
 * SetAnimationScale, which stores the value and notifies the bindings.
 */
#include "ui/widgets/ScaleAnimation.h"

#include <nlohmann/json.hpp>

#include "core/helpers/TweenExtensions.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/binding/DataContext.h"

namespace mg {

ScaleAnimation::ScaleAnimation() : viewModel_(std::make_shared<ViewModel>()) {
  // Bindings get x alone, which stands for all axes because the tween moves them together. The
  // getter captures this, so it must not be called once the component is gone.
  viewModel_->RegisterProperty("AnimationScale", [this] { return PropertyValue(double(scale_.x)); });
}

void ScaleAnimation::SetAnimationScale(const glm::vec3& value) {
  if (value == scale_) return;
  scale_ = value;
  viewModel_->RaisePropertyChanged("AnimationScale");
}

void ScaleAnimation::Awake() {
  DataContext* context = GetComponent<DataContext>();
  if (context == nullptr) context = &AddComponent<DataContext>();
  context->SetViewModel(viewModel_);
}

void ScaleAnimation::Start() {
  SetAnimationScale({1, 1, 1});
  // The handle is tested at each step, so a late tween step does nothing after the component is
  // destroyed.
  Handle<ScaleAnimation> self(*this);
  tween_ = Extensions::TweenEngineOf(gameObject())
               .Value<glm::vec3>(glm::vec3(1), glm::vec3(endValue), duration,
                                 [self](const glm::vec3& scale) {
                                   if (self) self->SetAnimationScale(scale);
                                 })
               .SetLink(*this)
               .SetEase(Ease::Linear)
               .SetLoops(-1, LoopType::Yoyo);
}

void ScaleAnimation::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void ScaleAnimation::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
