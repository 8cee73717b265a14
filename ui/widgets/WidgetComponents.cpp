#include "ui/widgets/WidgetComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/widgets/AnimationTriggers.h"
#include "ui/widgets/AttentionView.h"
#include "ui/widgets/DoubleSlideValueAnimator.h"
#include "ui/widgets/ProgressAnimation.h"
#include "ui/widgets/ResolutionFixerForConstantPixel.h"
#include "ui/widgets/ScaleAnimation.h"
#include "ui/widgets/TextFieldValueAnimator.h"
#include "ui/widgets/ValuedAnchorPosition.h"

namespace mg {

void RegisterWidgetComponents() {
  ComponentRegistry::Register<AnimationTriggers>("AnimationTriggers");
  ComponentRegistry::Register<TextFieldValueAnimator>("TextFieldValueAnimator");
  ComponentRegistry::Register<DoubleSlideValueAnimator>("DoubleSlideValueAnimator");
  ComponentRegistry::Register<ValuedAnchorPosition>("ValuedAnchorPosition");
  ComponentRegistry::Register<ProgressAnimation>("ProgressAnimation");
  ComponentRegistry::Register<AttentionView>("AttentionView");
  ComponentRegistry::Register<ScaleAnimation>("ScaleAnimation");
  ComponentRegistry::Register<ResolutionFixerForConstantPixel>("ResolutionFixerForConstantPixel");
  // SelectableView is a base with no concrete view: there is nothing to register.
}

}  // namespace mg
