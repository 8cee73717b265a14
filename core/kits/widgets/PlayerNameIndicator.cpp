#include "core/kits/widgets/PlayerNameIndicator.h"

#include "platform/async/RoutineRunner.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/widgets/Text.h"

namespace mg {

void PlayerNameIndicator::ViewStart() {
  Load();
  NameProvider->Updated.AddListener(*this, &PlayerNameIndicator::Load);
}

void PlayerNameIndicator::Load() {
  if (auto* routines = Manager().FindService<RoutineRunner>()) routines->Start(GetLifetime().Watch(), Show(NameProvider->LoadName()));
}

Routine PlayerNameIndicator::Show(Task<std::string> name) {
  std::string text;
  try {
    text = co_await name;
  } catch (...) {
    LogCurrentException("player name");
    co_return;
  }
  if (Text* label = GetComponent<Text>()) label->SetText(std::move(text));
}

}  // namespace mg
