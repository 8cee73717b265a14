/*
 * Ties each tween player's class to the type name that layouts use for it.
 */
#include "ui/tweens/TweenComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/tweens/TweenAnimationFade.h"
#include "ui/tweens/TweenAnimationMaterialColor.h"
#include "ui/tweens/TweenAnimationMaterialFade.h"
#include "ui/tweens/TweenAnimationScale.h"

namespace mg {

void RegisterTweenComponents() {
  // These strings must match the names written in layouts, so changing one breaks the layouts that
  // carry it.
  ComponentRegistry::Register<TweenAnimationFade>("TweenAnimationFade");
  ComponentRegistry::Register<TweenAnimationMaterialColor>("TweenAnimationMaterialColor");
  ComponentRegistry::Register<TweenAnimationMaterialFade>("TweenAnimationMaterialFade");
  ComponentRegistry::Register<TweenAnimationScale>("TweenAnimationScale");
}

}  // namespace mg
