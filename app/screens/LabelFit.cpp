#include "app/screens/LabelFit.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Text.h"

namespace mg {

namespace {

// Glyph edges land on whole pixels: a text that overshoots by less than one is not cut.
constexpr float kSlack = 1.0f;

std::string PathBelow(const GameObject& root, const GameObject& label) {
  std::string path;
  for (const Transform* at = &label.transform(); at != nullptr && at != &root.transform(); at = at->Parent())
    path = path.empty() ? at->gameObject().Name() : at->gameObject().Name() + "/" + path;
  return path.empty() ? label.Name() : path;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

std::string Box(const Rect& r) { return fmt::format("{:.0f}x{:.0f} px at ({:.0f}, {:.0f})", r.width, r.height, r.x, r.y); }

}  // namespace

std::vector<LabelFault> FindLabelFaults(UiSystem& ui, const Renderer& renderer, const GameObject& root) {
  std::vector<LabelFault> faults;
  ui.UpdateLayout();
  const glm::vec2 screen = ui.ScreenSize();
  for (const UiElement& element : ui.CollectElements()) {
    auto* label = dynamic_cast<Text*>(element.graphic);
    if (label == nullptr || !element.visible || element.alpha <= 0) continue;
    if (label->GetText().empty() || label->DrawColor().a <= 0) continue;
    const GameObject& object = label->gameObject();
    if (!object.transform().IsChildOf(root.transform())) continue;

    const Affine2D& m = element.toScreen;
    const Rect box = TransformRect(m, element.localRect);
    // As the UI renderer draws it: a rotated label is drawn at unit scale in its own space.
    const bool axisAligned = m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0;
    const float pixelScale = axisAligned ? std::sqrt(m.a * m.d) : 1.0f;
    const Rect drawBox = axisAligned ? box : element.localRect;
    const bool rich = label->RichText() && HasRichTextTags(label->GetText());
    const std::string measured = rich ? StripRichText(label->GetText()) : label->GetText();
    TextStyle style = label->Style(pixelScale);
    if (label->BestFit())
      style.size = renderer.BestFitSize(measured, drawBox, style, std::round(label->MinSize() * pixelScale),
                                        std::round(label->MaxSize() * pixelScale));
    const TextMetrics size = renderer.MeasureText(measured, style, style.wrap ? drawBox.width : 0);

    LabelFault fault{PathBelow(root, object), label->GetText(), {}};
    if (size.width > drawBox.width + kSlack || size.height > drawBox.height + kSlack) {
      fault.why = fmt::format("needs {:.0f}x{:.0f} px at size {:.0f} in a {:.0f}x{:.0f} px box", size.width,
                              size.height, style.size, drawBox.width, drawBox.height);
    } else if (element.clipped && !Inside(box, element.clip)) {
      fault.why = fmt::format("box {} is cut by a mask {}", Box(box), Box(element.clip));
    } else if (!Inside(box, Rect{0, 0, screen.x, screen.y})) {
      fault.why = fmt::format("box {} leaves the {:.0f}x{:.0f} screen", Box(box), screen.x, screen.y);
    }
    if (!fault.why.empty()) faults.push_back(std::move(fault));
  }
  return faults;
}

}  // namespace mg
