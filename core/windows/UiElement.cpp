#include "core/windows/UiElement.h"

#include "core/settings/ShortTypeName.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/text/CsFormat.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Graphic.h"

namespace mg::windows {

void UiElement::OnPointerClick(PointerEventData& eventData) {
  for (Graphic* graphic : GetComponentsInChildren<Graphic>()) {
    auto* rect = graphic->GetComponent<RectTransform>();
    if (rect != nullptr && rect->ContainsScreenPoint(eventData.position)) return;
  }
  LogInfo(CsFormat("Click outside of {0}", Describe()));
}

void UiElement::OnGlobalTouch(const Gesture& gesture, const GameObject* touchedUi) {
  if (IsHidden) return;
  for (const GameObject* object = touchedUi; object != nullptr; object = object->Parent()) {
    if (object == &gameObject()) return;
  }
  switch (gesture.Type) {
    case GestureType::TouchStart:
    case GestureType::TouchDown:
      OnTouchOutside(gesture);
      break;
    case GestureType::TouchUp:
      OnTouchUpOutside(gesture);
      break;
    default:
      break;
  }
}

std::string UiElement::Describe() const { return gameObject().Name() + " (" + ShortTypeNameOf(typeid(*this)) + ")"; }

}  // namespace mg::windows
