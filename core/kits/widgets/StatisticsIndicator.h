#pragma once
#include <string>

#include "core/context/ContextView.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/widgets/Text.h"

namespace mg {

/// A text filled once, when it starts, from the subclass.
class StatisticsIndicator : public ContextView {
 public:
  virtual std::string GetValue() = 0;

 protected:
  void ViewStart() override {
    if (Text* text = GetComponent<Text>()) text->SetText(GetValue());
  }
};

}  // namespace mg
