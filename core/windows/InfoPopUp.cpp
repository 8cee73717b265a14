#include "core/windows/InfoPopUp.h"

#include <algorithm>

#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/UiFields.h"

namespace mg {

void InfoPopUp::Prepare() {
  for (InfoPopUp* other : Manager().FindObjectsOfType<InfoPopUp>()) {
    if (other == this || !other->Options || other->Options->Text != Options->Text) continue;
    Destroy(&gameObject());
    return;
  }
  if (mg::Text* label = text.Get()) label->SetText(Options->Text);
  if (TweenEngine* tweens = Manager().FindService<TweenEngine>()) {
    tweens->DelayedCall(lifetime, [this] { Close(); }, true).SetLink(*this);
  }
}

void InfoPopUp::ReadWindowFields(UiFields& fields) {
  Window<InfoPopUpOptions>::ReadWindowFields(fields);
  if (Transform* label = fields.ReadPath("text")) text = label->gameObject().GetComponent<mg::Text>();
  fields.Read("lifetime", lifetime);
  lifetime = std::clamp(lifetime, kMinLifetime, kMaxLifetime);
}

}  // namespace mg
