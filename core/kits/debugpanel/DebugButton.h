#pragma once
// The button that opens the debug panel over its canvas (debug builds only; a release build has
// no panel, so nothing is left for the button to open).
#ifndef NDEBUG
#include <string>

#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace mg {

class Canvas;

class DebugButton : public Component {
 public:
  /// The panel's template.
  std::string panelTemplate = "Debug Panel";

  /// Opens the panel on top of the canvas that holds the button; nothing while one is open.
  /// Without the template nothing opens (logged).
  void ShowDebugPanel();
  GameObject* Panel() const { return panel_.Get(); }

  static auto Describe() {
    return mg::Fields(mg::Field("panelTemplate", &DebugButton::panelTemplate),
                      mg::Field("parentCanvas", &DebugButton::parentCanvas_));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void Start() override;

 private:
  Handle<GameObject> panel_;
  Handle<Canvas> parentCanvas_;
};

}  // namespace mg
#endif
