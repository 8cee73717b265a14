/*
 * A click on the Button found on the same object builds the panel under a canvas and keeps a
 * handle to it, which stops a second panel while the first is there.
 */
#ifndef NDEBUG
#include "core/kits/debugpanel/DebugButton.h"

#include <exception>

#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/widgets/Button.h"

namespace mg {

void DebugButton::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void DebugButton::Start() {
  if (Button* button = GetComponent<Button>()) {
    button->onClick.AddListener(*this, &DebugButton::ShowDebugPanel);
  }
}

void DebugButton::ShowDebugPanel() {
  if (panel_.Get() != nullptr) return;
  // The search runs only while no canvas is known, so one named in the template wins.
  if (parentCanvas_.Get() == nullptr) parentCanvas_ = GetComponentInParent<Canvas>(true);
  Canvas* canvas = parentCanvas_.Get();
  if (canvas == nullptr) {
    LogError("DebugButton: no canvas to open the debug panel in");
    return;
  }
  try {
    // If this throws, the handle is not set and the next click tries again.
    GameObject& panel = Manager().Instantiate(panelTemplate, &canvas->transform());
    panel.transform().SetAsLastSibling();
    panel_ = Handle<GameObject>(panel);
  } catch (const std::exception& error) {
    LogException(error);
  }
}

}  // namespace mg
#endif
