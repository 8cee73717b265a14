#pragma once
// The developer's panel (debug builds only): one titled section per template in the resource
// folder "DebugPanel", then the runtime options when there are any.
#ifndef NDEBUG
#include <string>

#include "core/context/ContextView.h"
#include "core/kits/debugpanel/IRuntimeOptions.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Button.h"

namespace mg {

class DebugPanel : public ContextView {
  Inject<IRuntimeOptions> RuntimeOptions;
  MG_INJECT(RuntimeOptions)

 public:
  /// The folder of section templates.
  static constexpr const char* kSectionsFolder = "DebugPanel";
  /// The section title template (a DebugComponentHeader) and the options section's template.
  std::string headerTemplate;
  std::string optionsPanel;

  /// A section's title: its template's name without "DebugComponent".
  static std::string SectionName(const std::string& templatePath);
  /// Closes the panel.
  void Close();

  static auto Describe() {
    return mg::Fields(mg::Field("headerTemplate", &DebugPanel::headerTemplate),
                      mg::Field("content", &DebugPanel::content_), mg::Field("optionsPanel", &DebugPanel::optionsPanel),
                      mg::Field("closeButton", &DebugPanel::closeButton_));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void ViewStart() override;

 private:
  void AddHeader(const std::string& name);

  Handle<RectTransform> content_;
  Handle<Button> closeButton_;
};

}  // namespace mg
#endif
