#include "platform/ui/UiComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/binding/Binding.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/binding/ButtonBinding.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/widgets/RectMask.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/SafeArea.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "platform/ui/widgets/ToggleGroup.h"

namespace mg {

void RegisterUiComponents() {
  ComponentRegistry::Register<RectTransform>("RectTransform");
  ComponentRegistry::Register<Canvas>("Canvas");
  ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
  ComponentRegistry::Register<Image>("Image");
  ComponentRegistry::Register<Text>("Text");
  ComponentRegistry::Register<Button>("Button");
  ComponentRegistry::Register<Toggle>("Toggle");
  ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
  ComponentRegistry::Register<Slider>("Slider");
  ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
  ComponentRegistry::Register<LayoutElement>("LayoutElement");
  ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
  ComponentRegistry::Register<ScrollRect>("ScrollRect");
  ComponentRegistry::Register<Mask>("Mask");
  ComponentRegistry::Register<RectMask>("RectMask");
  ComponentRegistry::Register<SafeArea>("SafeArea");
  ComponentRegistry::Register<DataContext>("DataContext");
  ComponentRegistry::Register<Binding>("Binding");
  ComponentRegistry::Register<ButtonBinding>("ButtonBinding");
}

}  // namespace mg
