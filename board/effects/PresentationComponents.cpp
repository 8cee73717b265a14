/*
 * Fills the component registry with the board's presentation types, pairing each class with the
 * string that templates name it by. Registration has to run before a template using one of these
 * names is loaded.
 */
#include "board/effects/PresentationComponents.h"

#include "board/effects/ButtonHintFX.h"
#include "board/effects/CameraLookAtView.h"
#include "board/effects/CameraShaker.h"
#include "board/effects/ImageRotator.h"
#include "board/effects/InjectableEffects.h"
#include "board/effects/RendererAlphaAnimator.h"
#include "board/effects/TestGenerateCubeBackground.h"
#include "board/effects/VisualRewardView.h"
#include "board/progress/LevelProgressStepView.h"
#include "board/sounds/TrellgardSoundView.h"
#include "board/styles/LevelBackgroundView.h"
#include "platform/scene/ComponentRegistry.h"

namespace mg {

void RegisterPresentationComponents() {
  // The strings are part of the template format: renaming a class is harmless while its string
  // stays, but changing a string cuts off the templates that use it.
  ComponentRegistry::Register<TrellgardSoundView>("TrellgardSoundView");
  ComponentRegistry::Register<InjectableEffects>("InjectableEffects");
  ComponentRegistry::Register<CameraShaker>("CameraShaker");
  ComponentRegistry::Register<LevelBackgroundView>("LevelBackgroundView");
  ComponentRegistry::Register<LevelProgressStepView>("LevelProgressStepView");
  ComponentRegistry::Register<CameraLookAtView>("CameraLookAtView");
  // Registered although it has no behaviour, so that templates can still place it as a marker.
  ComponentRegistry::Register<VisualRewardView>("VisualRewardView");
  ComponentRegistry::Register<ButtonHintFX>("ButtonHintFX");
  ComponentRegistry::Register<ImageRotator>("ImageRotator");
  ComponentRegistry::Register<RendererAlphaAnimator>("RendererAlphaAnimator");
  ComponentRegistry::Register<TestGenerateCubeBackground>("TestGenerateCubeBackground");
}

}  // namespace mg
