/*
 * Ties widget classes to the type names that layouts refer to. The strings are the lookup keys, so
 * changing one breaks layouts that use it, and registration has to come before such layouts are
 * loaded.
 */
#include "ui/widgets/WidgetComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/widgets/AnimationTriggers.h"
#include "ui/widgets/DoubleSlideValueAnimator.h"
#include "ui/widgets/TextFieldValueAnimator.h"
#include "ui/widgets/ValuedAnchorPosition.h"

namespace mg {

void RegisterWidgetComponents() {
  ComponentRegistry::Register<AnimationTriggers>("AnimationTriggers");
  ComponentRegistry::Register<TextFieldValueAnimator>("TextFieldValueAnimator");
  ComponentRegistry::Register<DoubleSlideValueAnimator>("DoubleSlideValueAnimator");
  ComponentRegistry::Register<ValuedAnchorPosition>("ValuedAnchorPosition");
}

}  // namespace mg
