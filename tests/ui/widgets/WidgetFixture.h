#pragma once
// A headless host with a canvas to hang widgets on; its stepped clock runs 1/60 s a frame.
#include <string>

#include "../../core/components/HostFixture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Text.h"

namespace mg::test {

class WidgetFixture : public HostFixture {
 protected:
  /// A UI object under parent (the canvas by default) with a RectTransform of that size.
  GameObject& MakeUi(const std::string& name, glm::vec2 size = {100, 40}, GameObject* parent = nullptr) {
    GameObject& object = Make(name, parent != nullptr ? parent : &canvas);
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(size);
    return object;
  }
  Text& MakeText(const std::string& name, const std::string& text = "") {
    Text& label = MakeUi(name).AddComponent<Text>();
    label.SetText(text);
    return label;
  }

  GameObject& canvas = MakeCanvas();
};

}  // namespace mg::test
