#include "core/components/SafeAreaScaler.h"

#include <algorithm>

#include "platform/scene/ComponentFields.h"
#include "platform/scene/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace mg {

namespace {

const Canvas* CanvasOf(const Component& component) {
  const auto* rect = component.GetComponent<RectTransform>();
  return rect != nullptr ? rect->GetCanvas() : nullptr;
}

}  // namespace

glm::vec2 SafeAreaScaler::ScreenSize() const {
  if (const UiSystem* ui = Manager().FindService<UiSystem>()) return ui->ScreenSize();
  if (const Canvas* canvas = CanvasOf(*this)) return canvas->ScreenSize();
  return Canvas::kDefaultReferenceResolution;
}

Rect SafeAreaScaler::ScreenSafeArea() const {
  const glm::vec2 screen = ScreenSize();
#ifndef NDEBUG
  if (simulateDevice == SimDevice::IPhoneX) {
    // The phone's notch and home bar as shares of its height; the top inset is what the
    // uncapped bottom inset and the full height leave.
    const float bottom = 0.04187192f * screen.y;
    const float height = 0.9039409f * screen.y;
    return {0, screen.y - bottom - height, screen.x, height};
  }
#endif
  if (const UiSystem* ui = Manager().FindService<UiSystem>()) return ui->SafeArea();
  if (const Canvas* canvas = CanvasOf(*this)) return canvas->SafeArea();
  return {0, 0, screen.x, screen.y};
}

float SafeAreaScaler::BottomInset(const Rect& rectangle) const { return ScreenSize().y - rectangle.yMax(); }

Rect SafeAreaScaler::GetSafeArea() const { return CropRect(ScreenSafeArea()); }

Rect SafeAreaScaler::CropRect(const Rect& rectangle) const {
  const float inset = BottomInset(rectangle);
  const float capped = std::min(inset, kMaxBottomInset);
  Rect cropped = rectangle;
  cropped.height += inset - capped;
  return cropped;
}

void SafeAreaScaler::ScaleTo(const Rect& rectangle) {
  RectTransform* panel = Panel.Get();
  const glm::vec2 screen = ScreenSize();
  if (panel == nullptr || screen.x <= 0 || screen.y <= 0) return;
  panel->SetAnchorMin(rectangle.Min() / screen);
  panel->SetAnchorMax(rectangle.Max() / screen);
}

void SafeAreaScaler::Awake() {
  Panel = Handle<RectTransform>(GetComponent<RectTransform>());
  if (!Panel) {
    LogWarningF("SafeAreaScaler on '{}' has no rect transform to fit", gameObject().Name());
    return;
  }
  ScaleTo(GetSafeArea());
}

void SafeAreaScaler::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

void AddSafeAreaYOffsetToHeight::Awake() {
  const SafeAreaScaler* source = scaler.Get();
  auto* rect = GetComponent<RectTransform>();
  if (source == nullptr || rect == nullptr) {
    LogWarningF("AddSafeAreaYOffsetToHeight on '{}' needs a scaler and a rect transform", gameObject().Name());
    return;
  }
  const float inset = source->BottomInset(source->GetSafeArea());
  if (inset == 0) return;
  const glm::vec2 size = rect->SizeDelta();
  rect->SetSizeDelta({size.x, size.y + inset + additional});
}

void AddSafeAreaYOffsetToHeight::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

}  // namespace mg
