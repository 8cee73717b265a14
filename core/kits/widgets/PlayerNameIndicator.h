#pragma once
// Shows the player's name on its text element, and again whenever it changes. A load that
// fails leaves the text as it was (the error is logged).
#include "core/context/ContextView.h"
#include "core/kits/widgets/IPlayerNameProvider.h"
#include "platform/async/Routine.h"

namespace mg {

class PlayerNameIndicator : public ContextView {
  Inject<IPlayerNameProvider> NameProvider;
  MG_INJECT(NameProvider)

 protected:
  void ViewStart() override;

 private:
  void Load();
  Routine Show(Task<std::string> name);
};

}  // namespace mg
