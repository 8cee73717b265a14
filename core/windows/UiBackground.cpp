#include "core/windows/UiBackground.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"

namespace mg {

void UiBackground::Awake() {
  button = GetComponent<Button>();
  image = GetComponent<Image>();
  if (Button* own = button.Get()) own->onClick.AddListener(*this, &UiBackground::Click);
}

void UiBackground::Click() {
  if (clicked) return;
  clicked = true;
  if (ClickAction) ClickAction();
}

void UiBackground::MakeTransparent() {
  if (Image* own = image.Get()) own->SetColor(Color{0, 0, 0, 0});
}

}  // namespace mg
