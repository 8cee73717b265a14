#include "board/defenders/DefenderLevelLabel.h"

#include "board/defenders/DefenderView.h"
#include "platform/world/WorldText.h"

namespace mg {

void DefenderLevelLabel::Start() {
  view_ = Handle<DefenderView>(GetComponentInParent<DefenderView>(true));
  if (DefenderView* view = view_.Get()) view->PropertyChanged.AddListener(*this, &DefenderLevelLabel::OnPropertyChanged);
  Refresh();
}

void DefenderLevelLabel::OnPropertyChanged(const std::string& propertyName) {
  if (propertyName == "LevelString") Refresh();
}

void DefenderLevelLabel::Refresh() {
  WorldText* label = GetComponent<WorldText>();
  const DefenderView* view = view_.Get();
  if (label != nullptr && view != nullptr) label->SetText(view->LevelString());
}

}  // namespace mg
