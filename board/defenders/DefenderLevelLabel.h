#pragma once
// The defender's bindable text on its template: shows the DefenderView's LevelString
// (its level, or its total damage) in the WorldText on the same object, kept up to date.
//
// Template type "DefenderLevelLabel"; no fields. The DefenderView is the nearest one above.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace mg {

class DefenderView;

class DefenderLevelLabel : public Component {
 protected:
  void Start() override;

 private:
  void OnPropertyChanged(const std::string& propertyName);
  void Refresh();

  Handle<DefenderView> view_;
};

}  // namespace mg
