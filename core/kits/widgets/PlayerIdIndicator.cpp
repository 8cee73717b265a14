#include "core/kits/widgets/PlayerIdIndicator.h"

#include "platform/async/RoutineRunner.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/widgets/Text.h"

namespace mg {

void PlayerIdIndicator::ViewStart() {
  Text* text = GetComponent<Text>();
  if (text == nullptr) return;
  if (!Session->Id.empty()) {
    text->SetText(Session->Id);
    return;
  }
  text->SetText("");
  if (auto* routines = Manager().FindService<RoutineRunner>()) routines->Start(GetLifetime().Watch(), WaitForId());
}

Routine PlayerIdIndicator::WaitForId() {
  while (Session->Id.empty()) co_await WaitSeconds{0.25};
  if (Text* text = GetComponent<Text>()) text->SetText(Session->Id);
}

}  // namespace mg
