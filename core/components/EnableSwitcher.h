#pragma once
// A button that switches a list of objects on and off together, remembering the last
// state in the preferences under "Switcher" + id ("True" or "False"). The stored state
// is written only; the list starts as the template made it.
#include <string>
#include <vector>

#include "core/context/ContextView.h"
#include "platform/di/Inject.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"
#include "platform/storage/PreferencesStore.h"

namespace mg {

class EnableSwitcher : public ContextView {
 public:
  /// The objects switched together; the first one's state decides the next switch.
  std::vector<Handle<GameObject>> listToSwitch;
  /// Switches everything off and hides itself at start.
  bool onlyInDebug = false;
  std::string id;

  /// Sets every listed object active or not and stores the state.
  void SwitchTo(bool value);
  /// The preferences key of the stored state.
  std::string Key() const { return "Switcher" + id; }

  static auto Describe() {
    return mg::Fields(mg::Field("listToSwitch", &EnableSwitcher::listToSwitch),
                      mg::Field("onlyInDebug", &EnableSwitcher::onlyInDebug),
                      mg::Field("id", &EnableSwitcher::id));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  Inject<PreferencesStore> preferences;
  MG_INJECT(preferences)

  /// Hides itself when onlyInDebug; otherwise starts hearing the button on its object.
  void ViewStart() override;

 private:
  void OnClick();
};

}  // namespace mg
