/*
 * Builds the panel once, when its view starts: for each template in the sections folder it adds a
 * title and then the section, and the runtime options come last. Everything is stacked under the
 * content object, so without one only the close button is wired. Closing destroys the whole panel
 * object.
 */
#ifndef NDEBUG
#include "core/kits/debugpanel/DebugPanel.h"

#include <exception>

#include "core/kits/debugpanel/DebugComponentHeader.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"

namespace mg {

void DebugPanel::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

std::string DebugPanel::SectionName(const std::string& templatePath) {
  const std::size_t slash = templatePath.find_last_of('/');
  std::string name = slash == std::string::npos ? templatePath : templatePath.substr(slash + 1);
  const std::string marker = "DebugComponent";
  // Every occurrence goes, wherever it stands: "DebugPanel/CompleteChallengeDebugComponent"
  // becomes "CompleteChallenge".
  for (std::size_t at = name.find(marker); at != std::string::npos; at = name.find(marker)) name.erase(at, marker.size());
  return name;
}

void DebugPanel::AddHeader(const std::string& name) {
  // The content handle is not checked here; ViewStart returns early without it, before any header
  // is added.
  GameObject& header = Manager().Instantiate(headerTemplate, &content_.Get()->transform());
  if (auto* title = header.GetComponent<DebugComponentHeader>()) title->SetName(name);
}

void DebugPanel::ViewStart() {
  if (Button* close = closeButton_.Get()) close->onClick.AddListener(*this, &DebugPanel::Close);
  RectTransform* content = content_.Get();
  if (content == nullptr) {
    LogError("DebugPanel has no content to stack its sections in");
    return;
  }
  // One broken section must not take the rest of the panel with it.
  for (const std::string& path : Resources::Of(Manager()).List(kSectionsFolder)) {
    try {
      // The title goes in first to stand above its section, so it stays even when the section then
      // fails.
      AddHeader(SectionName(path));
      Manager().Instantiate(path, &content->transform());
    } catch (const std::exception& error) {
      LogException(error);
    }
  }
  if (RuntimeOptions->Options().empty()) return;
  try {
    AddHeader("Runtime options");
    Manager().Instantiate(optionsPanel, &content->transform());
  } catch (const std::exception& error) {
    LogException(error);
  }
}

void DebugPanel::Close() { Destroy(&gameObject()); }

}  // namespace mg
#endif
